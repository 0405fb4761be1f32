#pragma once

#include <string>

#include "platform/nrbf/schema.h"

namespace nrbf {

void WriteMessage(std::string& out, const Type& type, const void* slot);

/// Appends `value` as one complete message. Whatever the reader would refuse is refused here as well, with a
/// `FormatError` and `out` as it was.
template <class T>
void Write(std::string& out, const T& value) {
    WriteMessage(out, TypeOf<T>(), &value);
}

}  // namespace nrbf
