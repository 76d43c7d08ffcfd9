// The game's entry point: reads the command line and runs the program.
#include <iostream>

int main() {
  std::cout << "tamberlyn\n";
  return 0;
}
