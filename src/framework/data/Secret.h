#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace tessaline {

/// A text whose JSON form is sealed, with AES-GCM under a random key in a file of the data folder that only the user
/// can read. It remembers the sealed form it was last read or written as, so that a key that cannot be read just now
/// costs nothing while the text is the same; a text that cannot be sealed fails its write instead of being written
/// empty in its place. One that cannot be unsealed does not read, like any damaged field.
struct Secret {
    std::string text;

    struct Sealed {
        std::string text, form;
    };
    /// The codec's: the last sealing, shared by the copies made of a record for its writes.
    std::shared_ptr<Sealed> sealed = std::make_shared<Sealed>();

    bool operator==(const Secret& other) const { return text == other.text; }
};

template <>
struct FieldCodec<Secret> {
    static void Read(Secret& secret, const FieldReader& reader);
    static void Write(const Secret& secret, FieldWriter writer);
    static void Texts(const Secret& secret, std::vector<std::string>& texts) { texts.push_back(secret.text); }
};

}  // namespace tessaline
