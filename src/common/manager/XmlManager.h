#pragma once
// The store of XML texts, handed back as documents parsed anew on every read.

#include "common/manager/BaseResourceManager.h"
#include "runtime/core/XmlElement.h"

#include <optional>

namespace common::manager {

class XmlManager : public BaseResourceManager {
public:
    // The root element of a new document from the stored text; none when nothing is stored. Text that is
    // not well formed throws runtime::core::XmlElement::ParseError.
    std::optional<runtime::core::XmlElement> getXML(std::string_view id) const;

protected:
    std::string_view className() const override { return "XmlManager"; }
};

} // namespace common::manager
