#pragma once
// The program's shared GUI module with its real image lists and picture library, installed for
// the lifetime of the object (settings in a scratch folder), so widgets under test draw the
// pictures the console draws.
#include "app/pictures/gui_shared.h"
#include "common/settings/application_configuration.h"

#include <QTemporaryDir>
#include <memory>

class SharedPictures
{
public:
    SharedPictures();
    ~SharedPictures();
    SharedPictures(const SharedPictures&) = delete;
    SharedPictures& operator=(const SharedPictures&) = delete;

    TguiShared& Shared() const { return *shared_; }

private:
    QTemporaryDir folder_;
    TApplicationConfiguration settings_;
    std::unique_ptr<TguiShared> shared_;
};
