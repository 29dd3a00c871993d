#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Fields.h"

namespace tessaline {

template <class T>
using Asset = std::shared_ptr<const T>;

struct AssetFile {
    /// As the caller knows it: "Images/Item/3".
    std::string path;
    /// With its dot.
    std::string extension;
    std::string bytes;
};

/// A kind of asset lists its `kExtensions` and is built from an AssetFile, throwing std::runtime_error for a bad one.
template <class T>
concept AssetType = std::constructible_from<T, AssetFile> && requires {
    T::kExtensions;
};

/// The files under assets/, by path without the extension. Each is read once and shared. Main thread only.
class Resources {
public:
    /// None when there is no such file. Throws std::runtime_error for one that is faulty.
    template <AssetType T>
    static Asset<T> Load(std::string_view path) {
        const Decoder decode = [](AssetFile file) -> Asset<void> { return std::make_shared<T>(std::move(file)); };
        return std::static_pointer_cast<const T>(Load(typeid(T), path, T::kExtensions, decode));
    }

    /// The paths of the assets of one kind in a folder and those below it, sorted.
    template <AssetType T>
    static std::vector<std::string> List(std::string_view folder) {
        return List(folder, T::kExtensions);
    }

    /// Forgets the assets that nobody holds.
    static void ReleaseUnused();

private:
    using Extensions = std::span<const std::string_view>;
    using Decoder = Asset<void> (*)(AssetFile);

    static Asset<void> Load(std::type_index type, std::string_view path, Extensions extensions, Decoder decode);
    static std::vector<std::string> List(std::string_view folder, Extensions extensions);
};

/// A file as it is: settings, and other data that its reader parses.
struct TextAsset {
    static constexpr std::string_view kExtensions[] = {".json", ".txt"};

    explicit TextAsset(AssetFile file) : text(std::move(file.bytes)) {}

    std::string text;
};

/// A template gives the resource path, or null.
template <AssetType T>
struct FieldCodec<Asset<T>> {
    static void Read(Asset<T>& asset, const FieldReader& reader) {
        asset = reader.IsNull() ? nullptr : Resources::Load<T>(reader.Text());
        if (!asset && !reader.IsNull()) reader.Fail("names \"" + reader.Text() + "\", which does not exist");
    }
};

}  // namespace tessaline
