"""Prints where the running Python looks for compiled packages below a prefix, relative to it."""
import os
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
schemes = sysconfig.get_scheme_names()
if "deb_system" in schemes and prefix == "/usr":
    scheme, base = "deb_system", prefix
elif "posix_local" in schemes and prefix == "/usr/local":
    # Debian's scheme for /usr/local is written from /usr.
    scheme, base = "posix_local", "/usr"
else:
    scheme, base = ("nt" if os.name == "nt" else "posix_prefix"), prefix
path = sysconfig.get_path("platlib", scheme, vars={"base": base, "platbase": base})
print(os.path.relpath(path, prefix).replace(os.sep, "/"))
