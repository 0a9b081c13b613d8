#pragma once
// A listener: either a plain function with a context word (how the system's owners bind a static
// handler to themselves: the context carries the owner's address) or any callable.

#include <functional>

namespace Sfs2X {
namespace Core {
class BaseEvent;
}

namespace Util {

template <typename Argument>
class DelegateOneArgument {
public:
    using Function = void (*)(unsigned long long context, Argument argument);

    DelegateOneArgument(Function function, unsigned long long context)
        : call_([function, context](Argument argument) { function(context, argument); }) {}
    explicit DelegateOneArgument(std::function<void(Argument)> call) : call_(std::move(call)) {}

    void Invoke(Argument argument) const {
        if (call_) {
            call_(argument);
        }
    }

private:
    std::function<void(Argument)> call_;
};

}  // namespace Util
}  // namespace Sfs2X

#include <boost/shared_ptr.hpp>

namespace Sfs2X {
namespace Util {
using EventListenerDelegate = DelegateOneArgument<boost::shared_ptr<Core::BaseEvent>>;
}
}  // namespace Sfs2X
