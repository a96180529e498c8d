/*
 * Keeps the selection state of the element buttons found below this object. A selection first
 * passes the m_OnSelect listeners, which may refuse it, then clears the others in single mode, and
 * last stores the new state, announces it and refreshes the element. The list of elements is not
 * stored but searched anew when needed, so indices follow the current hierarchy. With Events::Skip
 * the group's listeners are not called, so they cannot refuse.
 */
#include "ui/widgets/group_button.h"

namespace bonko::inline Vorlan::inline GroupButtonSystem {

using ELState = ElementButton::ELState;

namespace {

GroupButton::Element FirstOf(const std::vector<GroupButton::Element>& elements)
{
    return elements.empty() ? nullptr : elements.front();
}

}

void GroupButton::OnFirstFrame()
{
    // The flag drops when single mode selects an element or the start element is unselected, so an
    // earlier choice wins.
    if (m_hasSelectOnStart && m_selectOnStart)
        Select(m_selectOnStart);
}

void GroupButton::Select(Element element, Events events)
{
    if (!element)
        return;
    if (element->m_state == ELState::Selected) {
        if (m_clickAgainToUnSelect)
            UnSelect(element, events);
        else if (events == Events::Fire)
            m_event.m_onSelectedAgain.Invoke(*element);
        return;
    }
    // Asked before the others are unselected, so a refusal leaves the present selection as it was.
    if (events == Events::Fire && !ListenersAllow(element))
        return;
    if (m_selectMode == SelectMode::Single) {
        m_hasSelectOnStart = false;
        UnSelectAllBut(element, events);
    }
    Enter(element, ELState::Selected, m_event.m_OnSelected, events);
}

bool GroupButton::ListenersAllow(Element element)
{
    // Clears a refusal left from an earlier attempt.
    element->SetIsCancelEventSelect(false);
    element->m_state = ELState::Select;
    m_event.m_OnSelect.Invoke(*element);
    // A listener may have destroyed the element, so it is tested again before use; one that is
    // gone counts as not allowed.
    if (!element || !element->IsCancelEventSelect())
        return bool(element);
    element->m_state = ELState::UnSelected;
    element->UpdateState();
    return false;
}

void GroupButton::SelectAll(Events events)
{
    if (m_selectMode == SelectMode::Single)
        return Log::Info("<color=red>You cannot select all in select mode single</color>");
    for (const Element& element : GetAllButton())
        Select(element, events);
}

void GroupButton::UnSelect(Element element, Events events)
{
    if (element == m_selectOnStart)
        m_hasSelectOnStart = false;
    // This also resets an element still in the Select state.
    if (element && element->m_state != ELState::UnSelected)
        Enter(element, ELState::UnSelected, m_event.m_OnUnSelected, events);
}

void GroupButton::UnSelectAllBut(Element kept, Events events)
{
    for (const Element& element : GetAllButton()) {
        if (element != kept)
            UnSelect(element, events);
    }
}

void GroupButton::Enter(Element element, ELState state, const GroupButtonEditorEvent& event, Events events)
{
    if (!element)
        return;
    // Stored before the event, so listeners that query the group see the new state.
    element->m_state = state;
    if (events == Events::Fire)
        event.Invoke(*element);
    // The event may have destroyed the element.
    if (element)
        element->UpdateState();
}

void GroupButton::SetSelectMode(SelectMode mode)
{
    // The first in GetAllButton order stays: with the elements at 1 and 3 selected, 3 is
    // unselected and 1 remains.
    if (const Element first = GetButtonSelected(); first && mode == SelectMode::Single)
        UnSelectAllBut(first, Events::Fire);
    m_selectMode = mode;
}

GroupButton::Element GroupButton::GetButtonSelected() const
{
    return FirstOf(GetButtonsSelected());
}

GroupButton::Element GroupButton::GetButtonSelect() const
{
    return FirstOf(InState(ELState::Select));
}

int GroupButton::IndexOfFirstSelected() const
{
    const std::vector<Element> all = GetAllButton();
    const auto found =
        std::ranges::find(all, ELState::Selected, [](const Element& element) { return element->m_state; });
    return found == all.end() ? -1 : int(found - all.begin());
}

bool GroupButton::Counts(const ElementButton& element) const
{
    return !m_onlyFirstLayer || element.object().parent() == &object();
}

std::vector<GroupButton::Element> GroupButton::Elements(Search search) const
{
    std::vector<Element> elements = object().GetAllInChildren<ElementButton>(search);
    std::erase_if(elements, [this](const Element& element) { return !Counts(*element); });
    return elements;
}

std::vector<GroupButton::Element> GroupButton::InState(ELState state) const
{
    std::vector<Element> elements = GetAllButton();
    std::erase_if(elements, [state](const Element& element) { return element->m_state != state; });
    return elements;
}

GroupButton::Element GroupButton::FirstActive(const Predicate& predicate) const
{
    for (const Element& element : Elements(Search::ActiveOnly)) {
        if (predicate(*element))
            return element;
    }
    return nullptr;
}

}
