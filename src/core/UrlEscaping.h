// Escaping of a text for a URL's query: the one rule every link the game builds uses.
#pragma once

#include <string>
#include <string_view>

// Each UTF-8 byte of `text` outside A–Z a–z 0–9 - _ . ~ as "%XX" in upper case (a blank is "%20", "+" is
// "%2B"), so the text reads back the same in any mail or web client.
std::string EscapeUrlText(std::string_view text);
