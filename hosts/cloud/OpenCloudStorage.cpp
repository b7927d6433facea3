/*
 * Picks the storage by the prefix of the address and hands back a ready one, since both
 * constructors open the database and prepare its tables.
 */
#include "hosts/cloud/CloudStorage.h"
#include "hosts/cloud/PostgresCloudStorage.h"
#include "hosts/cloud/SqliteCloudStorage.h"

namespace pawvilla::cloud {

std::shared_ptr<CloudStorage> openCloudStorage(const std::string& address) {
    auto startsWith = [&](const char* prefix) { return address.rfind(prefix, 0) == 0; };
    if (startsWith("sqlite:")) {
        const std::string file = address.substr(7);
        if (file.empty()) throw StorageError("sqlite: needs a file, as in sqlite:/var/lib/pawvilla/cloud.db");
        return std::make_shared<SqliteCloudStorage>(file);
    }
    // The forms with slashes go to libpq whole, so they must be tested before the bare
    // "postgresql:" prefix, which is cut off.
    if (startsWith("postgresql://") || startsWith("postgres://"))
        return std::make_shared<PostgresCloudStorage>(address);
    // libpq's "host=... dbname=..." form.
    if (startsWith("postgresql:")) return std::make_shared<PostgresCloudStorage>(address.substr(11));
    // Only the part before the first colon is quoted, which keeps a mistyped URL's user and
    // password out of the message.
    throw StorageError("unknown database \"" + address.substr(0, address.find(':')) +
                       "\": use sqlite:FILE or postgresql://[user@]host[:port]/dbname");
}

}  // namespace pawvilla::cloud
