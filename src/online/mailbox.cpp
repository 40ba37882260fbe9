/*
 * The stored InBoxBonusReceived flag decides whether the inbox is read. Opening the mailbox sets
 * it and restarts the countdown, and the countdown clears it when it runs out.
 */
#include "online/mailbox.hpp"

namespace snooker {
namespace {

/// The inbox fills again this much faster while the menu is on the screen.
constexpr float kPace = 2;
constexpr float kNoticeSeconds = 2;

}  // namespace

void SampleScript::onEnable() {
    // Must come before the next line, which reads the flag to decide whether the icon moves.
    if (time.open() >= 1) store().zero(keys::InBoxBonusReceived);
    MailObj->setEnabled(!isOn(keys::InBoxBonusReceived));
}

void SampleScript::onFrame() {
    time.tick(kPace * deltaTime());
    if (!time.hasRunOut()) return;
    store().zero(keys::InBoxBonusReceived);
    time.restart();
}

void SampleScript::OnEmailButtonClick() {
    showMailbox(true);
    MailObj->stop();
    MailObj->setEnabled(false);
    // An inbox already read is left alone, or each visit would restart the countdown.
    if (!isOn(keys::InBoxBonusReceived)) OnCollectClick();
}

void SampleScript::OnCollectClick() {
    store().set(keys::InBoxBonusReceived, 1);
    time.restart();
}

void SampleScript::showMailbox(bool show) {
    MailBoxPanle->setActive(show);
    MenuPanle->setActive(!show);
}

Routine SampleScript::follow(std::string_view page) {
    if (openPage(page)) co_return;
    noPageNotice->setActive(true);
    co_await seconds(kNoticeSeconds);
    noPageNotice->setActive(false);
}

}  // namespace snooker
