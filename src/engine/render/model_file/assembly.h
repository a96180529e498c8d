#pragma once

#include "base/json.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace bonko::ModelFile {

/// Collects a model's named parts, materials and shapes, and welds them into one mesh.
class Assembly {
public:
    /// A shape in the model's space.
    struct Piece {
        Geometry geometry;
        /// The named part that it follows, or -1.
        int part = -1;
        int material = 0;
        /// The part that takes over beyond its pivot, if one does, and the field that says so.
        std::string bendTo;
        Json bend;
    };

    /// `toModel` must not mirror. Returns the part's index.
    int AddPart(std::string name, int parent, const Mat4& toModel, bool hidden);
    void AddPiece(Piece piece) { pieces.push_back(std::move(piece)); }

    /// Declares a material under a name, unless one has that name already. `over` names one that it coats.
    void Declare(const std::string& name, const Material& material, const Json& over);
    std::optional<int> FindDeclared(std::string_view name) const;
    const Material& material(int index) const { return slots[index].material; }
    /// The index of a nameless material like this one.
    int Intern(const Material& material);

    /// `file` takes the blame for a model with too many moving parts.
    Model Finish(const Json& file);

private:
    struct Slot {
        std::string name;
        Material material;
        std::optional<int> coats;
    };

    int BoneOf(int part);
    void Bend(Piece& piece);

    Model model;
    std::vector<Slot> slots;
    std::vector<Piece> pieces;
};

}
