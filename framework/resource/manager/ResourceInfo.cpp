/*
 * Puts together the names under which a resource is stored and served; both leave out the variant
 * and its dot when there is none.
 */
#include "framework/resource/manager/ResourceInfo.h"

#include "framework/core/Require.h"

namespace ZellFramework {

// The full name is built from the members, as the parameters have been moved from by then.
ResourceName::ResourceName(std::string name, std::string variant, std::string extension)
    : m_Name(std::move(name)),
      m_Variant(std::move(variant)),
      m_Extension(std::move(extension)),
      m_CachedFullName(m_Name + (m_Variant.empty() ? "" : "." + m_Variant) + "." + m_Extension) {
    Require(!m_Name.empty(), "资源包名称为空");
    Require(!m_Extension.empty(), "扩展名称为空");
}

std::string ResourceName::ServerName(std::int32_t hashCode) const {
    return m_Variant.empty() ? Base::Format("{0}.{1:x8}.{2}", m_Name, hashCode, DefaultExtension)
                             : Base::Format("{0}.{1}.{2:x8}.{3}", m_Name, m_Variant, hashCode, DefaultExtension);
}

} // namespace ZellFramework
