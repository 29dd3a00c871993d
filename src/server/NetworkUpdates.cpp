#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/Config.h"
#include "server/Request.h"

namespace tessaline::VorlanFW {
namespace {

namespace fs = std::filesystem;

std::optional<std::vector<Network::UpdateList>> ReadUpdateList(const Document& table) {
    const Document& rows = MemberOf(table, "data");
    if (FindInt(table, "code") != 1 || !rows.is_array()) return std::nullopt;
    std::vector<Network::UpdateList> list;
    for (const Document& row : rows) {
        const auto ver = FindInt(row, "ver");
        if (!ver) return std::nullopt;
        list.push_back({*ver, FindText(row, "abname").value_or("")});
    }
    return list;
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Log::Error("cannot write " + to.string() + ": " + error.message());
    return !error;
}

}  // namespace

void Network::CheckVersion(int level, std::function<void(bool ok, int state)> callback) {
    const auto read = [this](const Document& reply) {
        if (reply.is_null()) throw BadReply();
        if (reply.contains("list")) verlist = RequiredList(reply, "list");
        return Success(reply);
    };
    const auto answer = [callback = std::move(callback)](bool ok, const Document& reply) {
        if (callback) callback(ok, ok ? !MemberOf(reply, "list").empty() : -1);
    };
    const Form fields{{"pid", PlatformNumber()},          {"sdk", kSdkNumber},
                      {"ver", Application::Version()},    {"pname", Application::Identifier()},
                      {"pkgver", Application::Version()}, {"level", level}};
    Send(*this, {Config::getversion(), 99, fields}, read, answer);
}

void Network::CheckUpdate(const std::string& code,
                          std::function<void(bool ok, const std::vector<UpdateList>&)> callback) {
    GetExcel(code, [callback = std::move(callback)](bool ok, const Document& table) {
        const auto list = ok ? ReadUpdateList(table) : std::nullopt;
        if (callback) callback(list.has_value(), list.value_or(std::vector<UpdateList>()));
    });
}

void Network::DownloadUpdate(std::vector<UpdateList> list, std::function<void(const DownloadData&)> callback,
                             int index) {
    const int count = static_cast<int>(list.size());
    for (; index < count; ++index) {
        const std::string& name = list.at(index).abname;
        const auto file = name.empty() ? std::nullopt : InDataFolder(name);
        if (std::error_code ignored; !file || fs::exists(*file, ignored)) continue;

        // Under another name until it is whole, so that no bundle is ever loaded half-fetched.
        const fs::path partial = file->string() + ".temp";
        const auto progress = [=, this](std::int64_t downloaded, std::int64_t total) {
            const bool whole = downloaded >= total;
            if (whole && !Rename(partial, *file)) return;
            if (callback) callback({index + 1, count, name, downloaded, total});
            if (whole) DownloadUpdate(list, callback, index + 1);
        };
        return DownloadFile(Config::staticUrl() + EscapeFileName(file->filename().string()), partial, progress);
    }
    if (callback) callback({count, count, list.empty() ? "" : list.back().abname});
}

}  // namespace tessaline::VorlanFW
