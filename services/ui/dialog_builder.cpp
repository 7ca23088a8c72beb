/*
 * Assembles dialog pages from canvas, image, text and button components. A caller starts with
 * Page, puts a Card on it and fills that with Text and Button elements, each hung under the parent
 * it is given. Nothing is kept here: the returned references are the caller's way to subscribe to
 * clicks or to destroy the page later.
 */
#include "services/ui/dialog_builder.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/ui_builder.hpp"

namespace services {

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::UiBuilder;

// The root survives scene loads, so whoever asked for the page must destroy it, as
// ReviewPage::Close does.
GameObject& DialogBuilder::Page(platform::World& world, const std::string& name, int sortOrder) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, name, sortOrder);
    GameObject& root = canvas.gameObject();
    world.DontDestroyOnLoad(root);
    RectTransform& backdrop = UiBuilder::CreateStretched(name + "Backdrop", root);
    backdrop.gameObject().AddComponent<Image>().SetColor(DIM);
    return root;
}

// The object's name is derived from the page's: a page called "ReviewPrompt" gets
// "ReviewPromptCard".
GameObject& DialogBuilder::Card(GameObject& page, platform::Vec2 size, platform::Vec2 position) {
    RectTransform& card = UiBuilder::CreateElement(page.name() + "Card", page, position, size);
    Image& image = card.gameObject().AddComponent<Image>();
    image.SetColor(WHITE);
    image.SetSprite("panel");
    return card.gameObject();
}

platform::Text& DialogBuilder::Text(GameObject& parent, const std::string& name, platform::Vec2 position,
                                    platform::Vec2 size, std::string text, float fontSize, platform::Color color,
                                    bool bold) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, position, size);
    platform::Text& t = rt.gameObject().AddComponent<platform::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetBold(bold);
    return t;
}

// The button's image and click component share one object, and the label is a stretched child of
// it, so "buttonReviewRate" gets "buttonReviewRateLabel". The label is white and bold whatever the
// background colour, so that colour should be dark enough to read it on.
platform::Button& DialogBuilder::Button(GameObject& parent, const std::string& name, platform::Vec2 position,
                                        platform::Vec2 size, platform::Color color, const std::string& label,
                                        float fontSize) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, position, size);
    Image& image = rt.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite("button");
    platform::Button& button = rt.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&image);
    RectTransform& text = UiBuilder::CreateStretched(name + "Label", rt.gameObject());
    platform::Text& t = text.gameObject().AddComponent<platform::Text>();
    t.SetText(label);
    t.SetFontSize(fontSize);
    t.SetColor(WHITE);
    t.SetBold(true);
    return button;
}

}  // namespace services
