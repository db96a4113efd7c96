#pragma once
// Test helpers for ".reg" files and the keys they come from: a UTF-16LE file's text, and a
// key's access set for everyone (its DACL replaced) to make a key that does not open.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "rtl/String.h"

// The file's text read as UTF-16LE code units; a byte-order mark stays in front as U+FEFF.
inline String Utf16FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size() % 2, 0u) << "odd byte count in " << path.string();
    std::wstring text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return String(std::move(text));
}

enum class TKeyAccess {
    All,       // no DACL: everyone may do everything
    ReadOnly,  // everyone may read (KEY_READ), nobody write
    None,      // an empty DACL: nobody may open it (its owner may still change the DACL)
};

// Replaces the DACL of the key below HKEY_CURRENT_USER.
inline void SetKeyAccess(const String& key, TKeyAccess access) {
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, WRITE_DAC, &opened), ERROR_SUCCESS) << key;
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    alignas(DWORD) unsigned char aclBuffer[128];
    auto* acl = reinterpret_cast<PACL>(aclBuffer);
    InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
    if (access == TKeyAccess::ReadOnly) {
        alignas(DWORD) unsigned char everyone[SECURITY_MAX_SID_SIZE];
        DWORD sidSize = sizeof everyone;
        EXPECT_TRUE(CreateWellKnownSid(WinWorldSid, nullptr, everyone, &sidSize));
        EXPECT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone));
    }
    SetSecurityDescriptorDacl(&descriptor, TRUE, access == TKeyAccess::All ? nullptr : acl, FALSE);
    EXPECT_EQ(RegSetKeySecurity(opened, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS) << key;
    RegCloseKey(opened);
}
