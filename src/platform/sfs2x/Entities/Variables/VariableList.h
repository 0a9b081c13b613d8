#pragma once
// The variables of one user or room, in the order they first arrived. A NULL variable in an update
// deletes the one of the same name.

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Entities {
namespace Variables {

template <typename T>
class VariableList {
public:
    boost::shared_ptr<T> Get(const std::string& name) const {
        for (const auto& variable : list_) {
            if (variable->Name() == name) {
                return variable;
            }
        }
        return boost::shared_ptr<T>();
    }
    bool Contains(const std::string& name) const { return static_cast<bool>(Get(name)); }
    const std::vector<boost::shared_ptr<T>>& All() const { return list_; }

    // Adds or replaces the variable; a NULL one removes its name instead.
    void Set(const boost::shared_ptr<T>& variable) {
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if ((*it)->Name() == variable->Name()) {
                if (variable->IsNull()) {
                    list_.erase(it);
                } else {
                    *it = variable;
                }
                return;
            }
        }
        if (!variable->IsNull()) {
            list_.push_back(variable);
        }
    }

private:
    std::vector<boost::shared_ptr<T>> list_;
};

}  // namespace Variables
}  // namespace Entities
}  // namespace Sfs2X
