// How the general JSON serializer lays out the text it writes.
#pragma once

namespace Orvalle::Serialization {

struct JsonSerializerSettings {
  // Spaces per nesting level; -1 writes compact text.
  int Indent = -1;
};

}  // namespace Orvalle::Serialization
