#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Beside a ScrollView: gives each item's "Tile" one of the seven pictures, and its "Label" the entry's number.
class EntryFiller : public Component {
public:
    void Describe(Fields& fields) override { fields("prefix", prefix_); }

protected:
    void OnCreate() override;

private:
    void Fill(int entry, SceneObject& item) const;

    std::string prefix_;
};

}  // namespace tessaline
