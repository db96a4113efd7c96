#pragma once
// TLwAboutInfo: the contact texts that the About box shows, fixed in the program, and the two
// links it opens through the shell: the web page and the e-mail address.
#include <memory>

#include "rtl/String.h"

class TComponent;

class TLwAboutInfo {
public:
    explicit TLwAboutInfo(TComponent* owner);

    String GetAuthorName() const { return FAuthorName; }
    String GetEMail() const { return FEMail; }
    String GetAuthorEMail() const { return FAuthorEMail; }
    String GetWebPage() const { return FWebPage; }
    String GetTelephone() const { return FTelephone; }
    String GetSocialPage() const { return FSocialPage; }
    String GetSocialHandle() const { return FSocialHandle; }

    // Each hands its link to the shell's "open" verb; when the shell fails, a plain message
    // names the link. 0 either way.
    int OpenWebPage();
    int OpenMail();
    // The link OpenMail opens: "mailto:" and the contact address.
    String MailLink() const { return L"mailto:" + FEMail; }

    int Release() { return 0; }
    // A new object for the same owner, with the same built-in texts.
    std::unique_ptr<TLwAboutInfo> Clone() const;

private:
    TComponent* FOwner;
    String FAuthorName;
    String FEMail;
    String FAuthorEMail;
    String FWebPage;
    String FTelephone;
    String FSocialPage;
    String FSocialHandle;
};
