#pragma once

#include <filesystem>

namespace tessaline {

/// A data folder that can take files, taken for this process before any window opens: no other copy of the game may
/// use it, and its saves must be readable. Two copies on one folder would each write over the other's
/// progress. The claim is a lock that the system drops however the process ends, so a killed game blocks nothing.
class DataFolderClaim {
public:
    /// Throws std::runtime_error saying why the folder cannot be used.
    explicit DataFolderClaim(const std::filesystem::path& folder);
    DataFolderClaim(const DataFolderClaim&) = delete;
    ~DataFolderClaim();

private:
    int lock_ = -1;
};

}  // namespace tessaline
