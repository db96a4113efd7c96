#include "lib/TLwAboutInfo.h"

#include "lib/ShellRoutines.h"

namespace {

// Opens the link with the shell's "open" verb, without an owner window; false when it failed.
bool OpenWithShell(const String& link) {
    return CallShellExecute({nullptr, L"open", link, std::nullopt, std::nullopt, ShowNormal}) > 32;
}

}  // namespace

TLwAboutInfo::TLwAboutInfo(TComponent* owner)
    : FOwner(owner),
      FAuthorName(L"kestrune"),
      FEMail(L"corvanta@kestrune.example"),
      FAuthorEMail(L"author@kestrune.example"),
      FWebPage(L"https://kestrune.example/corvanta"),
      FTelephone(L"+1 555 0100"),
      FSocialPage(L"https://social.kestrune.example/kestrune"),
      FSocialHandle(L"@kestrune") {}

int TLwAboutInfo::OpenWebPage() {
    if (!OpenWithShell(FWebPage)) ShowMsg(L"Error to execute open web page: " + FWebPage);
    return 0;
}

int TLwAboutInfo::OpenMail() {
    // The shell needs the mailto: form, while the message names the bare address.
    if (!OpenWithShell(MailLink())) ShowMsg(L"Error to execute open E-Mail: " + FEMail);
    return 0;
}

std::unique_ptr<TLwAboutInfo> TLwAboutInfo::Clone() const { return std::make_unique<TLwAboutInfo>(FOwner); }
