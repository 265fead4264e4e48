package org.tidyhouse.app;

/** An exception whose toString() throws too, as a careless host's might. */
public final class UndescribableException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    @Override
    public String toString() {
        throw new IllegalStateException("toString failed as well");
    }
}
