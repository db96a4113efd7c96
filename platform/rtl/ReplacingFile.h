#pragma once
// A file that is written whole or not at all: the writing goes to a fresh temporary file in
// the target's folder (so that the final move stays on one volume), which then moves over the
// target. Until then the target keeps its old content; a replacement that fails removes its
// temporary file. Every error of the file's creation, writing or move names the target, the
// file the user asked for, never the temporary file.
#include <functional>

#include "String.h"

class TReplacingFile {
public:
    // Creates the temporary file; EFCreateError naming the target when the folder cannot take it.
    explicit TReplacingFile(const String& targetName);
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;
    ~TReplacingFile();

    const String& TargetName() const { return FTargetName; }
    // Calls write with the temporary file's name (the writer it opens must be closed when it
    // returns), then moves the file over the target. A file error of the writing (EFCreateError,
    // EWriteError: the folder takes no new file, the disk is full) is raised again with the target's name in
    // place of the temporary one; any other error passes unchanged. A target that is read-only
    // is not replaced: EFCreateError, as for a file that cannot be created (Windows refuses the
    // move, Wine would make it). On every error the target stays as it was.
    void Write(const std::function<void(const String& fileName)>& write);

private:
    void Commit();

    String FTargetName;
    String FTempName;
    bool FCommitted = false;
};
