#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace tessaline {

/// A text whose JSON form is sealed, with AES-GCM under a random key in a file of the data folder that only the user
/// can read. One that cannot be sealed is written empty, so the record around it is never lost over it; one that
/// cannot be unsealed does not read, like any damaged field.
struct Secret {
    std::string text;

    bool operator==(const Secret&) const = default;
};

template <>
struct FieldCodec<Secret> {
    static void Read(Secret& secret, const FieldReader& reader);
    static void Write(const Secret& secret, FieldWriter writer);
};

}  // namespace tessaline
