// The encryptor's settings: its password, which a host supplies; none ships with the program.
#pragma once

#include <string>

namespace Orvalle::Encrypt {

struct ConfigEncryptor {
  std::string password;
  const std::string& Password() const { return password; }
};

}  // namespace Orvalle::Encrypt
