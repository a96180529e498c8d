/*
 * Holds the default settings and a present copy with the overlays merged in; Get reads the present
 * one, and Overlay checks a change in full before merging it.
 */
#include "engine/core/settings.h"

#include "base/global.h"
#include "engine/core/data_file.h"

namespace bonko::Settings {
namespace {

struct State {
    const Json defaults = DataFile::Read("settings");
    // Copied from the defaults, which must therefore be declared first.
    Json present = defaults;
};

std::string_view KindOf(const Json& value)
{
    if (value.IsBool())
        return "true or false";
    if (value.IsNumber())
        return "a number";
    if (value.IsString())
        return "a text";
    if (value.IsArray())
        return "a list";
    return value.IsObject() ? "an object" : "nothing";
}

void CheckShape(const Json& value, const Json& model)
{
    if (!model)
        value.Fail("unknown setting");
    if (KindOf(value) != KindOf(model))
        value.Fail("expected " + std::string(KindOf(model)));
    // Every number setting is read as a float: refused here, as the launch reads the file, and not at its first use.
    if (value.IsNumber())
        value.As<float>();
    if (model.IsObject() && model.size() > 0) {
        for (const auto& [key, member] : value.Members())
            CheckShape(member, model[key]);
    }
}

}

Json Get(std::string_view key)
{
    return Global<State>().present[key];
}

void Overlay(const Json& overlay)
{
    State& state = Global<State>();
    // Checked against the defaults and not the present settings, so members added to an empty
    // object do not restrict later overlays. A throw here leaves the present settings as they
    // were.
    CheckShape(overlay, state.defaults);
    state.present = state.present.MergedWith(overlay);
}

}
