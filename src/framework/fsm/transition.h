#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bonko::inline Vorlan::inline FsmSystem {

/// An edge of a graph: the trigger `name` leads from one state to another.
struct Transition {
    static constexpr std::int64_t emptyId = -1;
    static constexpr std::int64_t undefinedId = 0;
    /// The trigger of a state that has done its work.
    static constexpr std::string_view finishedName = "finished";
    /// The names of the fields below, for whatever writes a graph out.
    static constexpr std::string_view fn_id = "id";
    static constexpr std::string_view fn_originId = "originId";
    static constexpr std::string_view fn_targetId = "targetId";
    static constexpr std::string_view fn_name = "name";

    std::int64_t Id() const { return id; }
    std::int64_t OriginId() const { return originId; }
    std::int64_t TargetId() const { return targetId; }
    const std::string& Name() const { return name; }

    std::int64_t id = undefinedId;
    std::int64_t originId = emptyId;
    std::int64_t targetId = emptyId;
    std::string name;
};

/// The ways out of a state, by trigger name, in the order they were added.
class TransitionTable {
public:
    using Entry = std::shared_ptr<const Transition>;

    /// Null when no transition has that name.
    Entry Find(std::string_view trigger) const;
    /// False, with an error in the log, when the name is taken.
    bool Add(Transition transition);
    void AppendTo(std::vector<Transition>& list) const;

private:
    std::vector<Entry> entries;
};

}
