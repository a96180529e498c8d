/*
 * Maps property names to members of Material, so that a setter writes through a member pointer and
 * an unknown name throws before anything changes.
 */
#include "engine/render/material.h"

namespace bonko {
namespace {

// Never returns, which lets the lookups below end in a call to it without returning a value.
[[noreturn]] void FailUnknown(std::string_view kind, std::string_view property)
{
    throw std::invalid_argument(fmt::format("A material has no {} named \"{}\"", kind, property));
}

Color Material::*ColorNamed(std::string_view property)
{
    if (property == "_Color")
        return &Material::color;
    FailUnknown("colour", property);
}

float Material::*FloatNamed(std::string_view property)
{
    if (property == "_Cutoff")
        return &Material::cutoff;
    if (property == "_EffectAmount")
        return &Material::grey;
    FailUnknown("number", property);
}

}

void Material::SetColor(std::string_view property, Color value)
{
    this->*ColorNamed(property) = value;
}

void Material::SetFloat(std::string_view property, float value)
{
    this->*FloatNamed(property) = value;
}

}
