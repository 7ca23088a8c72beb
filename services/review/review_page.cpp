/*
 * Builds the review prompt, holds its subscriptions while it is open, and turns a button or the
 * back key into one call of the stored callback. Both buttons and the back key end in Answer,
 * which closes the page before it reports.
 */
#include "services/review/review_page.hpp"

#include "platform/input/back_key.hpp"
#include "services/ui/dialog_builder.hpp"

namespace services {

bool ReviewPage::Show(platform::World& world, std::function<void(bool)> answered) {
    if (isOpen()) return false;
    _answered = std::move(answered);
    platform::GameObject& page = DialogBuilder::Page(world, ROOT_NAME, SORT_ORDER);
    platform::GameObject& card = DialogBuilder::Card(page, {860, 760});
    DialogBuilder::Text(card, "textReviewTitle", {0, 250}, {800, 120}, TITLE, 64, DialogBuilder::NAVY, true);
    DialogBuilder::Text(card, "textReviewBody", {0, 70}, {760, 220}, BODY, 46, DialogBuilder::DARK);
    platform::Button& rate =
        DialogBuilder::Button(card, "buttonReviewRate", {0, -130}, {600, 140}, DialogBuilder::GREEN, RATE, 64);
    platform::Button& later =
        DialogBuilder::Button(card, "buttonReviewNotNow", {0, -290}, {600, 120}, DialogBuilder::GREY, NOT_NOW, 52);
    _buttons += rate.onClick.Add([this] { Answer(true); });
    _buttons += later.onClick.Add([this] { Answer(false); });
    // Returns true just when the press was used as "not now"; with no page open it returns false.
    _back = platform::BackKey::Add(platform::BackKey::Layer::Dialog, [this] {
        if (!isOpen()) return false;
        Answer(false);
        return true;
    });
    _root = &page;
    return true;
}

void ReviewPage::Close() {
    _buttons.Clear();
    _back.Reset();
    if (platform::GameObject* root = _root.Get()) root->world().Destroy(*root);
    _root = {};
}

void ReviewPage::Answer(bool rate) {
    // Moving the callback out and closing first means it finds the page gone and may call Show
    // again; a second Answer finds nothing to call.
    auto answered = std::move(_answered);
    _answered = nullptr;
    Close();
    if (answered) answered(rate);
}

}  // namespace services
