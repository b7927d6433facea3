#include "hosts/cloud/CloudStorage.h"
#include "hosts/cloud/PostgresCloudStorage.h"
#include "hosts/cloud/SqliteCloudStorage.h"

namespace pawvilla::cloud {

std::shared_ptr<CloudStorage> openCloudStorage(const std::string& spec) {
    auto startsWith = [&](const char* prefix) { return spec.rfind(prefix, 0) == 0; };
    if (startsWith("sqlite:")) {
        const std::string file = spec.substr(7);
        if (file.empty()) throw StorageError("sqlite: needs a file, as in sqlite:/var/lib/pawvilla/cloud.db");
        return std::make_shared<SqliteCloudStorage>(file);
    }
    if (startsWith("postgresql://") || startsWith("postgres://"))
        return std::make_shared<PostgresCloudStorage>(spec);
    // libpq's "host=... dbname=..." form.
    if (startsWith("postgresql:")) return std::make_shared<PostgresCloudStorage>(spec.substr(11));
    throw StorageError("unknown database \"" + spec.substr(0, spec.find(':')) +
                       "\": use sqlite:FILE or postgresql://[user@]host[:port]/dbname");
}

}  // namespace pawvilla::cloud
