/*
 * Show builds the page and keeps the callback; both buttons lead to Answer, which takes the page
 * down and then passes the choice on. Close by itself removes the page without running the
 * callback.
 */
#include "services/consent/consent_dialog_page.hpp"

#include "services/ui/dialog_builder.hpp"

namespace services {

bool ConsentDialogPage::Show(platform::World& world, const std::string& title, Answered answered) {
    if (isOpen()) return false;
    _answered = std::move(answered);
    platform::GameObject& page = DialogBuilder::Page(world, ROOT_NAME, SORT_ORDER);
    platform::GameObject& card = DialogBuilder::Card(page, {900, 1000});
    DialogBuilder::Text(card, "textConsentTitle", {0, 360}, {800, 120}, title, 72, DialogBuilder::NAVY, true);
    DialogBuilder::Text(card, "textConsentBody", {0, 90}, {780, 400}, BODY, 46, DialogBuilder::DARK);
    platform::Button& agree =
        DialogBuilder::Button(card, "buttonConsentAgree", {0, -210}, {640, 150}, DialogBuilder::GREEN, AGREE, 64);
    platform::Button& decline =
        DialogBuilder::Button(card, "buttonConsentDecline", {0, -390}, {640, 130}, DialogBuilder::GREY, DECLINE, 56);
    // The handlers capture this object, and Close drops them together with the page.
    _buttons += agree.onClick.Add([this] { Answer(true); });
    _buttons += decline.onClick.Add([this] { Answer(false); });
    _root = &page;
    return true;
}

void ConsentDialogPage::Close() {
    _buttons.Clear();
    // The reference is empty when no page is open, so a repeated Close does nothing.
    if (platform::GameObject* root = _root.Get()) root->world().Destroy(*root);
    _root = {};
}

void ConsentDialogPage::Answer(bool agreed) {
    // Taken out before Close and run last, so that the callback finds the page closed and may call
    // Show again with a new question.
    Answered answered = std::move(_answered);
    _answered = nullptr;
    Close();
    if (answered) answered(agreed);
}

}  // namespace services
