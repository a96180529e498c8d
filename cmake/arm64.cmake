# Cross-compiles for 64-bit Arm Linux against the Debian root that `scripts/setup arm64` fills.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(DEFINED ENV{BONKO_SYSROOT})
    set(default_root $ENV{BONKO_SYSROOT})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(default_root $ENV{XDG_CACHE_HOME}/bonko/arm64-root)
else()
    set(default_root $ENV{HOME}/.cache/bonko/arm64-root)
endif()
set(BONKO_SYSROOT ${default_root} CACHE PATH "Debian arm64 root that the build links against")
if(NOT EXISTS ${BONKO_SYSROOT}/.bonko-packages)
    message(FATAL_ERROR "No arm64 root in ${BONKO_SYSROOT}: run `BONKO_SYSROOT=${BONKO_SYSROOT} scripts/setup arm64`")
endif()

set(CMAKE_SYSROOT ${BONKO_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BONKO_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${BONKO_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${BONKO_SYSROOT}/usr/share/pkgconfig)

# Tests, and the listing of the tests, run under user-mode emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${BONKO_SYSROOT})
