# Sourced by the scripts that run Windows programs under wine64.

# A fresh prefix in a new temporary folder, as WINEPREFIX, removed with its server when the script
# ends. No window manager looks after the windows on the private display these scripts use: without
# Managed=N Wine waits two seconds for one each time it hides a window, which no desktop costs.
make_wine_prefix() {
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/quellix-wine.XXXXXX")
  export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
  trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
  wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# A Linux path as the programs in the prefix name it: drive Z: is the root, as every prefix Wine makes
# has it. Spelled here rather than asked of winepath, which starts a Wine process each time.
windows_path() { # PATH
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# The stand-in Yahoo Messenger 10.0.0.1270 in the prefix: its folder as the stand-in tool lays it
# out, and its version registered through Wine itself, for 32-bit programs only as the installer does.
add_standin_messenger() { # STANDIN-TOOL
  "$1" --prefix "$prefix/standin" --version 10.0.0.1270 --arch win64 >/dev/null
  cp -r "$prefix/standin/drive_c/Program Files/Yahoo!" "$prefix/drive_c/Program Files/"
  wine reg add 'HKLM\Software\yahoo\pager' /v ProductVersion /d 10.0.0.1270 /reg:32 /f >/dev/null 2>&1
}
