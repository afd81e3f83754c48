#pragma once

namespace widgets {
class ClickableLabel;
}
namespace platform {
class Platform;
}

namespace shell {

// Makes the label the product web site's link, as the About, Donate and Help pages show it: the host in
// underlined blue, a pointing hand, and a click opens the site; hidden in a build without a site.
void makeSiteLink(widgets::ClickableLabel* label, platform::Platform& system);

} // namespace shell
