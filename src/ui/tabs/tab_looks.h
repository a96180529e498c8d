#pragma once

#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "ui/tabs/tab_modules.h"

// The ready-made ways for a tab's button and content to show whether it is selected.
namespace bonko::inline Vorlan::inline TabSystem {

/// A button whose look lies in one image: at first, its object's own.
class TabButtonWithImage : public TabButton {
public:
    Ref<Image> imageBackground;

    void ResetToOwnParts() override
    {
        TabButton::ResetToOwnParts();
        imageBackground = object().Get<Image>();
    }
};

class TabButtonChangeColor : public TabButtonWithImage {
public:
    Color normalColor = kWhite;
    Color selectedColor{0, 1, 0, 1};

    void OnTabViewTransition() override { imageBackground->color = IsSelected() ? selectedColor : normalColor; }
};

class TabButtonChangeSprite : public TabButtonWithImage {
public:
    std::shared_ptr<Sprite> normalSprite, selectedSprite;

    void OnTabViewTransition() override { imageBackground->sprite = IsSelected() ? selectedSprite : normalSprite; }
};

/// Shows one of two objects.
class TabButtonChangeUI : public TabButton {
public:
    Ref<Object> normalUI, selectedUI;

    void OnTabViewTransition() override
    {
        normalUI->SetActive(!IsSelected());
        selectedUI->SetActive(IsSelected());
    }
};

class TabButtonDoNothing : public TabButton {
public:
    void OnTabViewTransition() override {}
};

/// Active only while selected.
class TabContentChangeActive : public TabContent {
public:
    void OnTabViewTransition() override { content->SetActive(IsSelected()); }
};

/// For pages that a motor moves.
class TabContentDoNothing : public TabContent {
public:
    void OnTabViewTransition() override {}
};

}
