#pragma once

#include "engine/render/material.h"
#include "engine/render/model_file/color_names.h"
#include "engine/render/model_file/shape_reader.h"

namespace bonko::ModelFile {

/// What a part hands down to its children.
struct Style {
    Color color;
    Material material;
    /// The index of the declared material that `material` is, if it is one.
    std::optional<int> declared;
    float outline = 1;
    float detail = 1;
    bool flat = false;
};

/// An entry of a file's "materials".
Material ReadMaterial(const Json& entry, const ColorNames& colors);
/// A material that every model knows by name, if that is one.
std::optional<Material> BuiltInMaterial(std::string_view name);

/// Colours a part's shape, maps it and gives it its outline. Returns the material that it needs.
Material Dress(Shape& shape, const Json& part, const Style& style, const ColorNames& colors);

}
