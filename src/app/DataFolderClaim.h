#pragma once

#include "app/Options.h"

namespace tessaline {

/// The data folder that the options name, or else the user's own, made if need be and taken for this process before
/// any window opens: no other copy of the game may use it, and its saves must be readable. Two copies on one folder
/// would each write over the other's progress. The claim is a lock that the system drops however the process ends, so
/// a killed game blocks nothing. Each program makes it first thing once its options are read, so that --help or a bad
/// option makes no folder, and a folder that cannot be used stops the start rather than the first save.
class DataFolderClaim {
public:
    /// Throws std::runtime_error saying why the folder cannot be used.
    explicit DataFolderClaim(const Options& options);
    DataFolderClaim(const DataFolderClaim&) = delete;
    ~DataFolderClaim();

private:
    int lock_ = -1;
};

}  // namespace tessaline
