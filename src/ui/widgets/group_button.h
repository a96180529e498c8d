#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/element_button.h"

namespace bonko::inline Vorlan::inline GroupButtonSystem {

using GroupButtonEditorEvent = Event<ElementButton&>;

struct GroupButtonEvent {
    /// Before a selection; a listener refuses it with the element's `SetIsCancelEventSelect`.
    GroupButtonEditorEvent m_OnSelect;
    GroupButtonEditorEvent m_OnSelected;
    GroupButtonEditorEvent m_onSelectedAgain;
    GroupButtonEditorEvent m_OnUnSelected;
};

/// Turns the `ElementButton`s below it into a selection of one or of several.
class GroupButton : public Component {
public:
    enum class SelectMode { Single, Multiple };
    using Element = Ref<ElementButton>;
    using Predicate = std::function<bool(ElementButton&)>;

    SelectMode m_selectMode = SelectMode::Single;
    /// Selected in its first frame, unless another choice has been made by then.
    Element m_selectOnStart;
    bool m_clickAgainToUnSelect = false;
    /// Only direct children count.
    bool m_onlyFirstLayer = false;
    GroupButtonEvent m_event;

    /// As a click would. An index is one of `GetAllButton`; a predicate picks the first active element that fits.
    void Select(Element element) { Select(element, Events::Fire); }
    void Select(int index) { Select(GetAllButton().at(index)); }
    void Select(const Predicate& predicate) { Select(FirstActive(predicate), Events::Fire); }
    void SelectAll() { SelectAll(Events::Fire); }
    void UnSelect(Element element) { UnSelect(element, Events::Fire); }
    void UnSelectAll() { UnSelectAllBut(nullptr, Events::Fire); }

    void Select_NoFireEvent(Element element) { Select(element, Events::Skip); }
    void Select_NoFireEvent(int index) { Select_NoFireEvent(GetAllButton().at(index)); }
    void Select_NoFireEvent(const Predicate& predicate) { Select(FirstActive(predicate), Events::Skip); }
    void SelectAll_NoFireEvent() { SelectAll(Events::Skip); }
    void UnSelect_NoFireEvent(Element element) { UnSelect(element, Events::Skip); }
    void UnSelectAll_NoFireEvent() { UnSelectAllBut(nullptr, Events::Skip); }

    /// Going to `Single` keeps only the first of the selected.
    void SetSelectMode(SelectMode mode);

    /// These include inactive elements.
    std::vector<Element> GetAllButton() const { return Elements(Search::IncludeInactive); }
    std::vector<Element> GetButtonsSelected() const { return InState(ElementButton::ELState::Selected); }
    Element GetButtonSelected() const;
    /// The one whose `m_OnSelect` is running.
    Element GetButtonSelect() const;
    /// -1 when there is none.
    int IndexOfFirstSelected() const;

    /// These leave inactive elements out. The first looks at any depth, whatever `m_onlyFirstLayer` says.
    Element GetButtonAt(int index) const { return object().GetAllInChildren<ElementButton>().at(index); }
    int CountButton() const { return int(Elements(Search::ActiveOnly).size()); }

    /// False for one that lies too deep.
    bool Counts(const ElementButton& element) const;

private:
    enum class Events { Fire, Skip };

    void OnFirstFrame() override;
    void Select(Element element, Events events);
    bool ListenersAllow(Element element);
    void SelectAll(Events events);
    void UnSelect(Element element, Events events);
    void UnSelectAllBut(Element kept, Events events);
    /// Stores a state, announces it and shows it.
    void Enter(Element element, ElementButton::ELState state, const GroupButtonEditorEvent& event, Events events);

    std::vector<Element> Elements(Search search) const;
    std::vector<Element> InState(ElementButton::ELState state) const;
    Element FirstActive(const Predicate& predicate) const;

    bool m_hasSelectOnStart = true;
};

}
