package org.tidyhouse.launcher;

import java.io.File;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Loads an app's classes from its own jar, as a phone loads an app's classes from its
 * package: the system class loader does not see them, so native code that looks them up
 * from a thread of its own finds nothing.
 */
public final class PackageLoader {
    private PackageLoader() {}

    public static ClassLoader load(String jarPath) throws MalformedURLException {
        return new URLClassLoader(new URL[] {new File(jarPath).toURI().toURL()}, PackageLoader.class.getClassLoader());
    }
}
