package probe;

import java.util.Arrays;
import java.util.stream.Collectors;

/** Lets the test load the library and see which Java methods it called. */
public final class Calls {
    private static final StringBuilder calls = new StringBuilder();

    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** Notes the calling method's name and these arguments. */
    public static synchronized void note(Object... arguments) {
        calls.append(new Throwable().getStackTrace()[1].getMethodName())
            .append(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(",", "(", ")")));
    }

    /** The calls noted since the last time. */
    public static synchronized String take() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static String fail() {
        throw new IllegalStateException();
    }
}
