#include "tkit/utils/core/Registration.h"

#include "runtime/core/Registry.h"
#include "tkit/data/SingletonPool.h"
#include "tkit/utils/core/Singleton.h"

namespace tkit::utils::core {

void registerFrameworkClasses()
{
    using runtime::core::Registry;
    Registry::add<data::SingletonPool>("net.tesmo.tkit.data.SingletonPool");
}

} // namespace tkit::utils::core
