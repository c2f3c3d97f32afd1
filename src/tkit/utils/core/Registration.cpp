#include "tkit/utils/core/Registration.h"

#include "runtime/core/Registry.h"
#include "tkit/data/SingletonPool.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/utils/core/Singleton.h"

namespace tkit::utils::core {

void registerFrameworkClasses()
{
    using runtime::core::Registry;
    Registry::add<data::SingletonPool>("net.tesmo.tkit.data.SingletonPool");
    Registry::add<driver::EnterFrameDriver>("net.tesmo.tkit.driver.EnterFrameDriver");
}

} // namespace tkit::utils::core
