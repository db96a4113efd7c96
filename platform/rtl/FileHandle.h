#pragma once
// Owns one Win32 file handle and closes it when it goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(void* handle) : FHandle(handle) {}
    FileHandle(FileHandle&& other) noexcept : FHandle(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { reset(); }

    void* get() const { return FHandle; }
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with a null handle.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    void reset(void* handle = nullptr);
    void* release();

private:
    void* FHandle = nullptr;
};
