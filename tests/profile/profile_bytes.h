#pragma once

#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/nrbf/message.h"
#include "platform/nrbf/writer.h"
#include "profile/save_load.h"
#include "support/sandbox.h"

/// For taking profile files apart and putting damaged ones together.
namespace test {

inline std::vector<std::string> Messages(const platform::Path& file) {
    std::vector<std::string> messages;
    for (std::string rest = platform::ReadFile(file); !rest.empty(); rest.erase(0, messages.back().size())) {
        messages.push_back(rest.substr(0, nrbf::Message::Parse(rest).sizeInBytes));
    }
    return messages;
}

/// The 18 messages of a profile with something in each.
inline std::vector<std::string> FullProfile() {
    return Messages(Fixture("profile-v13.kxvb"));
}

template <class T>
std::string MessageOf(const T& value) {
    std::string bytes;
    nrbf::Write(bytes, value);
    return bytes;
}

/// Returns the bytes written.
inline std::string Store(const std::vector<std::string>& messages,
                         const platform::Path& file = SaveLoad::filePath()) {
    std::string bytes;
    for (const std::string& message : messages) bytes += message;
    platform::ReplaceFile(file, bytes);
    return bytes;
}

/// The bytes of each dated copy of that kind.
inline std::vector<std::string> Copies(const std::string& kind) {
    std::vector<std::string> copies;
    for (const auto& file : platform::ListFiles(platform::DataFolder())) {
        if (file.filename().string().starts_with("KXVBsavefile_" + kind + "_")) {
            copies.push_back(platform::ReadFile(file));
        }
    }
    return copies;
}

}  // namespace test
