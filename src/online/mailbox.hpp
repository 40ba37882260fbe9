// The mailbox: news of our other games, which counts as unread again after a day.
#pragma once

#include "engine/ui/animator.hpp"
#include "frontend/countdown.hpp"
#include "shared/pages.hpp"

namespace snooker {

class SampleScript : public Component {
public:
    Ref<Animator> MailObj;  ///< Of the mail icon; it runs while the inbox is unread.
    Ref<Object> MailBoxPanle;
    Ref<Object> MenuPanle;     ///< What the mailbox takes the place of.
    Ref<Object> noPageNotice;  ///< Says that a link has no address.

    void OnEmailButtonClick();
    /// Marks the inbox read.
    void OnCollectClick();
    void OnBackClick() { showMailbox(false); }
    Routine MoreInfoClick() { return follow(pages::MailboxInfo); }
    Routine DownloadClick() { return follow(pages::MailboxDownload); }

    void onEnable() override;
    void onDisable() override { time.save(); }

private:
    void onFrame() override;
    void showMailbox(bool show);
    Routine follow(std::string_view page);

    Countdown time{keys::InBoxtime, keys::InBoxsysString};
};

}  // namespace snooker
