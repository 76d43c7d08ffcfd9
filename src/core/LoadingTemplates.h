// The loading scene's templates: the loading screen of each edition (title, progress bar and its number, with
// the loading customizer on its root) and the host object that carries the server clock.
#pragma once

class LoadingTemplates {
 public:
  static constexpr const char* LoadingKVX = "LoadingKVX";
  static constexpr const char* LoadingKVXC = "LoadingKVXC";
  static constexpr const char* HostTemplate = "Host";

  // Registers the three templates; once per run.
  static void Register();
};
