// Cost of starting the program as a new process: loading it and its shared libraries, then printing the
// version and exiting, so nearly all of it is what runs before the game's own work. Target: under 20 ms.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {

double CpuSeconds(const rusage& usage) {
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The program's output goes nowhere, so that the terminal's speed is not timed.
bool RunToExit(posix_spawn_file_actions_t& quiet, double& cpuSeconds) {
  char program[] = TAMBERLYN_PROGRAM;
  char version[] = "--version";
  char* argv[] = {program, version, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program, &quiet, nullptr, argv, environ) != 0) {
    return false;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    return false;
  }
  cpuSeconds += CpuSeconds(usage);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessStartToExit(benchmark::State& state) {
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  double cpuSeconds = 0;
  for (auto _ : state) {
    if (!RunToExit(quiet, cpuSeconds)) {
      state.SkipWithError("the program did not start and exit cleanly");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  // The child's own processor time, beside the wall time the benchmark measures.
  state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProcessStartToExit)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
