#pragma once
// A file that is written whole or not at all: the writing goes to a fresh temporary file in
// the target's folder (so that the final move stays on one volume), and Commit moves it over
// the target. Until then the target keeps its old content; a replacement that goes without
// Commit (an error while writing) removes its temporary file.
#include "String.h"

class TReplacingFile {
public:
    // Creates the temporary file; EFCreateError naming the target when the folder cannot take it.
    explicit TReplacingFile(const String& targetName);
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;
    ~TReplacingFile();

    // Where to write; the writer must be closed before Commit.
    const String& TempName() const { return FTempName; }
    const String& TargetName() const { return FTargetName; }
    // Moves the written file over the target (an existing one is replaced); EFCreateError when
    // that fails, and the target stays as it was.
    void Commit();

private:
    String FTargetName;
    String FTempName;
    bool FCommitted = false;
};
