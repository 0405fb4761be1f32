#pragma once

#include <string_view>

#include "platform/nrbf/schema.h"

namespace nrbf {

/// Reads messages that stand back to back. The bytes are not trusted: only the type that is asked for is ever
/// built. Members are matched by name; unknown ones are ignored and missing ones keep their defaults.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    /// Throws `FormatError`, and then stands at the next message, so that damage costs only the one.
    template <class T>
    T Read() {
        T value{};
        ReadInto(TypeOf<T>(), &value);
        return value;
    }

private:
    void ReadInto(const Type& type, void* slot);

    std::string_view rest_;
};

}  // namespace nrbf
