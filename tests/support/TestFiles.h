#pragma once
// Scratch files for the tests: a fresh folder per test under the system's
// temporary folder, removed with its contents afterwards, and byte-exact file access that does
// not go through the code under test.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "rtl/String.h"

using Bytes = std::vector<unsigned char>;

class TempFolder {
public:
    TempFolder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        FPath = std::filesystem::temp_directory_path() /
                ("corvanta-" + std::string(test->test_suite_name()) + "-" + std::string(test->name()));
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }

    String Path() const { return String(FPath.wstring()); }
    // The folder joined with a name by one backslash.
    String operator/(const wchar_t* name) const { return Path() + L"\\" + name; }

private:
    std::filesystem::path FPath;
};

inline Bytes ReadFileBytes(const String& fileName) {
    Bytes bytes;
    if (FILE* file = _wfopen(fileName.c_str(), L"rb")) {
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes.push_back(static_cast<unsigned char>(c));
        std::fclose(file);
    }
    return bytes;
}

inline void WriteFileBytes(const String& fileName, const Bytes& bytes) {
    FILE* file = _wfopen(fileName.c_str(), L"wb");
    ASSERT_NE(file, nullptr) << fileName;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The bytes of an ASCII text, for expected file contents.
inline Bytes AsciiBytes(const char* text) { return Bytes(text, text + std::char_traits<char>::length(text)); }

inline Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}
