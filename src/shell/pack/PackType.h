// The kinds of pack; every built pack is Regular.
#pragma once

enum class PackType { Regular = 0, TimeChallenge = 1 };
