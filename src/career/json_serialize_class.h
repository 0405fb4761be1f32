#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace QN {
class Career;
}

/// A career as JSON, and that JSON as an enciphered file. Errors reach the caller.
class JsonSerializeClass {
public:
    /// Members in a fixed order, without white space.
    static std::string ToJson(const QN::Career& career);
    /// Missing members keep their defaults and unknown ones are ignored; a value of the wrong kind throws.
    static std::shared_ptr<QN::Career> FromJson(std::string_view json);

    static void WriteToJsonFile(const std::string& filePath, const QN::Career& career) {
        WriteToFile(filePath, ToJson(career));
    }
    static std::shared_ptr<QN::Career> ReadFromJsonFile(const std::string& filePath) {
        return FromJson(ReadFromFile(filePath));
    }

    static void WriteToFile(const std::string& filePath, std::string_view json);
    static std::string ReadFromFile(const std::string& filePath);
};
