<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CheckRow</name>
    <message>
        <source>value %1, resistance %2</source>
        <translation>значение %1, несущая способность %2</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>значение %1</translation>
    </message>
    <message>
        <source>value %1, resistances %2</source>
        <translation>значение %1, несущие способности %2</translation>
    </message>
    <message>
        <source>Check %1 gives no finite, non-negative number (%2): the calculation is refused. Check the design options (Options - Design Details) and the inputs.</source>
        <translation>Проверка %1 не даёт конечного неотрицательного числа (%2): расчёт не выполняется. Проверьте расчётные параметры («Настройки - Расчётные параметры») и исходные данные.</translation>
    </message>
    <message>
        <source>Check %1 &quot;%2&quot; gives no finite, non-negative number (%3): the calculation is refused. Check the design options (Options - Design Details) and the inputs.</source>
        <translation>Проверка %1 «%2» не даёт конечного неотрицательного числа (%3): расчёт не выполняется. Проверьте расчётные параметры («Настройки - Расчётные параметры») и исходные данные.</translation>
    </message>
</context>
<context>
    <name>FlatLengthRefusal</name>
    <message>
        <source>The profile %1 has no section: the flat part of %2 has zero or negative length, its dimension must be greater than %3. Choose or correct the profile</source>
        <translation>Профиль %1 не имеет сечения: плоская часть %2 имеет нулевую или отрицательную длину, размер должен быть больше %3. Выберите или исправьте профиль</translation>
    </message>
    <message>
        <source>The profile %1 has no section: the tip of %2 reaches the web, its dimension must be less than %3. Choose or correct the profile</source>
        <translation>Профиль %1 не имеет сечения: конец %2 доходит до стенки, размер должен быть меньше %3. Выберите или исправьте профиль</translation>
    </message>
</context>
<context>
    <name>DrawSection</name>
    <message>
        <source>cg</source>
        <translation>цт</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>ци</translation>
    </message>
</context>
<context>
    <name>FileDataBase</name>
    <message>
        <source>Invalid File Format &quot;%1&quot;</source>
        <translation>Неверный формат файла &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Швеллер</translation>
    </message>
    <message>
        <source>C-section</source>
        <translation>С-профиль</translation>
    </message>
    <message>
        <source>C-section Rif</source>
        <translation>С-профиль с рифлением</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Сигма-профиль</translation>
    </message>
    <message>
        <source>Zed</source>
        <translation>Z-профиль</translation>
    </message>
    <message>
        <source>C-section+</source>
        <translation>С-профиль+</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unknown Profile Type on Base File &quot;%1&quot;</source>
        <translation>Неизвестный тип профиля в файле сортамента &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: Line %2: Invalid fileds count: %3</source>
        <translation>Файл &quot;%1&quot;: строка %2: неверное число полей: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>HoleArrangement</name>
    <message>
        <source>The mismatch between the location of the hole and the section type</source>
        <translation>Расположение отверстия не соответствует типу сечения</translation>
    </message>
    <message>
        <source>Distance &quot; a1 &quot; is very small: the least value is %1</source>
        <translation>Расстояние &quot; a1 &quot; слишком мало: наименьшее значение %1</translation>
    </message>
    <message>
        <source>The sum of the distances &quot; a &quot; exceeds a permissible value</source>
        <translation>Сумма расстояний &quot; a &quot; превышает допустимое значение</translation>
    </message>
    <message>
        <source>Distance between holes is very small</source>
        <translation>Расстояние между отверстиями слишком мало</translation>
    </message>
    <message>
        <source>Distance &quot; b1 &quot; is very small</source>
        <translation>Расстояние &quot; b1 &quot; слишком мало</translation>
    </message>
    <message>
        <source>Distance &quot; b1 &quot; exceeds a permissible value</source>
        <translation>Расстояние &quot; b1 &quot; превышает допустимое значение</translation>
    </message>
    <message>
        <source>Distance &quot; b2 &quot; is very small</source>
        <translation>Расстояние &quot; b2 &quot; слишком мало</translation>
    </message>
    <message>
        <source>Distance &quot; b2 &quot; exceeds a permissible value</source>
        <translation>Расстояние &quot; b2 &quot; превышает допустимое значение</translation>
    </message>
    <message>
        <source>Reset Hole Arrangement?</source>
        <translation>Сбросить расположение отверстий?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>OptionsSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Не удаётся создать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>These stored settings are out of range or unreadable and are replaced by their defaults:
%1
The files keep them until the window that holds them (Options - Design Details, Units and Decimal Places or Program Options) is closed with OK.</source>
        <translation>Эти сохранённые параметры вне допустимого диапазона или не читаются и заменены значениями по умолчанию:
%1
Файлы хранят их до закрытия кнопкой OK окна, в котором они задаются («Настройки - Расчётные параметры», «Единицы измерения и число знаков после запятой» или «Настройки программы»).</translation>
    </message>
</context>
<context>
    <name>OptionsSaveCommon</name>
    <message>
        <source>EN</source>
        <translation>RU</translation>
    </message>
</context>
<context>
    <name>SectionProperty</name>
    <message>
        <source>The combination of this type of cross-section and entered loading condition is not implemented</source>
        <translation>Сочетание этого типа сечения и заданного вида нагружения не реализовано</translation>
    </message>
    <message>
        <source>Information about holes is not entered</source>
        <translation>Данные об отверстиях не введены</translation>
    </message>
    <message>
        <source>Do not implemented</source>
        <translation>Не реализовано</translation>
    </message>
    <message>
        <source>The calculation of this type of cross-section is not available in this version</source>
        <translation>Расчёт сечения этого типа в данной версии недоступен</translation>
    </message>
    <message>
        <source>No profile is selected. Select a profile to calculate its section</source>
        <translation>Профиль не выбран. Выберите профиль, чтобы рассчитать его сечение</translation>
    </message>
</context>
<context>
    <name>ShapeFactorRefusal</name>
    <message>
        <source>Table Д.2 SP16 gives no coefficient of the section shape influence η at the conditional slenderness λ̄ = %1 and the area ratio Af/Aw = %2 (the table has no value there). The calculation is terminated</source>
        <translation>Таблица Д.2 СП 16 не даёт коэффициента влияния формы сечения η при условной гибкости λ̄ = %1 и отношении площадей Af/Aw = %2 (значения в таблице нет). Расчёт прекращён</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Design of cold-formed steel members and structures</source>
        <translation>Расчёт холодногнутых стальных элементов и конструкций</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Linux edition</source>
        <translation>Версия для Linux</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>TButtonsFrame</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TCheckNumberHelper</name>
    <message>
        <source>the web</source>
        <translation>стенки</translation>
    </message>
    <message>
        <source>flange 1</source>
        <translation>полки 1</translation>
    </message>
    <message>
        <source>flange 2</source>
        <translation>полки 2</translation>
    </message>
    <message>
        <source>the flange</source>
        <translation>полки</translation>
    </message>
    <message>
        <source>lip 1</source>
        <translation>отгиба 1</translation>
    </message>
    <message>
        <source>lip 2</source>
        <translation>отгиба 2</translation>
    </message>
    <message>
        <source>the lip</source>
        <translation>отгиба</translation>
    </message>
    <message>
        <source>return 1</source>
        <translation>второго отгиба 1</translation>
    </message>
    <message>
        <source>return 2</source>
        <translation>второго отгиба 2</translation>
    </message>
    <message>
        <source>the return</source>
        <translation>второго отгиба</translation>
    </message>
    <message>
        <source>The flat part of %1 has zero or negative length: the value must be greater than %2</source>
        <translation>Плоская часть %1 имеет нулевую или отрицательную длину: значение должно быть больше %2</translation>
    </message>
    <message>
        <source>The tip of %1 reaches the web: the value must be less than %2</source>
        <translation>Конец %1 доходит до стенки: значение должно быть меньше %2</translation>
    </message>
    <message>
        <source>Numeric value must be equal %1</source>
        <translation>Значение должно быть равно %1</translation>
    </message>
    <message>
        <source>Numeric value must be to %1</source>
        <translation>Значение должно быть не больше %1</translation>
    </message>
    <message>
        <source>Numeric value must be from %1</source>
        <translation>Значение должно быть не меньше %1</translation>
    </message>
    <message>
        <source>Numeric value must be from %1 to %2</source>
        <translation>Значение должно быть от %1 до %2</translation>
    </message>
</context>
<context>
    <name>TDrawSectionFrame</name>
    <message>
        <source>Axes</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Shear centre</source>
        <translation>Центр изгиба</translation>
    </message>
    <message>
        <source>Principal axes</source>
        <translation>Главные оси</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
</context>
<context>
    <name>TExcelTemplate</name>
    <message>
        <source>Report template &quot;%1&quot;: line %2 has no field</source>
        <translation>Шаблон отчёта &quot;%1&quot;: строка %2 пуста</translation>
    </message>
    <message>
        <source>The workbook has no sheet &quot;%1&quot;</source>
        <translation>В книге нет листа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Can not create a folder for the report: %1</source>
        <translation>Не удалось создать папку для отчёта: %1</translation>
    </message>
    <message>
        <source>The desktop could not open the report. It has been written to
%1</source>
        <translation>Не удалось открыть отчёт. Он записан в файл
%1</translation>
    </message>
</context>
<context>
    <name>THTMLfile</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Ошибка обработки файла</translation>
    </message>
</context>
<context>
    <name>THelpDM</name>
    <message>
        <source>No executable file %1</source>
        <translation>Не найден исполняемый файл %1</translation>
    </message>
    <message>
        <source>When you try to run SumatraPDF the following error occurred: %1</source>
        <translation>При запуске SumatraPDF произошла ошибка: %1</translation>
    </message>
    <message>
        <source>When you try to open the file the following error occurred: %1</source>
        <translation>При открытии файла произошла ошибка: %1</translation>
    </message>
    <message>
        <source>No application can open %1</source>
        <translation>Нет приложения, которое может открыть %1</translation>
    </message>
    <message>
        <source>The manual %1 is not found.</source>
        <translation>Руководство %1 не найдено.</translation>
    </message>
</context>
<context>
    <name>THoleArrangementForm</name>
    <message>
        <source>Hole Arrangement</source>
        <translation>Расположение отверстий</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Стенка</translation>
    </message>
    <message>
        <source>No holes</source>
        <translation>Нет отверстий</translation>
    </message>
    <message>
        <source>Service hole</source>
        <translation>Технологическое отверстие</translation>
    </message>
    <message>
        <source>Flanges</source>
        <translation>Полки</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hole diameter</source>
        <translation>Диаметр отверстия</translation>
    </message>
</context>
<context>
    <name>TMBCLoadLevelForm</name>
    <message>
        <source>Transverse Load Level</source>
        <translation>Уровень приложения поперечной нагрузки</translation>
    </message>
    <message>
        <source>Shear centre</source>
        <translation>Центр изгиба</translation>
    </message>
</context>
<context>
    <name>TMBCMomentDiagramForm</name>
    <message>
        <source>Moment Diagram</source>
        <translation>Эпюра моментов</translation>
    </message>
    <message>
        <source>General case</source>
        <translation>Общий случай</translation>
    </message>
    <message>
        <source>Max bending moment M(x)</source>
        <translation>Наибольший изгибающий момент M(x)</translation>
    </message>
    <message>
        <source>Max member deflection</source>
        <translation>Наибольший прогиб элемента</translation>
    </message>
    <message>
        <source>Invalid value of a factor</source>
        <translation>Недопустимое значение коэффициента</translation>
    </message>
    <message>
        <source>Invalid range of design bending Moment</source>
        <translation>Недопустимое значение расчётного изгибающего момента</translation>
    </message>
    <message>
        <source>Invalid range of the member deflection</source>
        <translation>Недопустимое значение прогиба элемента</translation>
    </message>
</context>
<context>
    <name>TMTTypeOfConnectForm</name>
    <message>
        <source>Type of Connection</source>
        <translation>Тип соединения</translation>
    </message>
</context>
<context>
    <name>TMTTypeOfOpeningsForm</name>
    <message>
        <source>Type of Opening along the Member</source>
        <translation>Тип отверстий по длине элемента</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Диаметр отверстия</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cold-formed steel members</source>
        <translation>Холодногнутые стальные элементы</translation>
    </message>
    <message>
        <source>&amp;Dunmarra</source>
        <translation>&amp;Dunmarra</translation>
    </message>
    <message>
        <source>&amp;Quenlith</source>
        <translation>&amp;Quenlith</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Завершение работы программы</translation>
    </message>
    <message>
        <source>&amp;Section</source>
        <translation>&amp;Сечение</translation>
    </message>
    <message>
        <source>&amp;Tension</source>
        <translation>&amp;Растяжение</translation>
    </message>
    <message>
        <source>&amp;Column</source>
        <translation>&amp;Сжатие</translation>
    </message>
    <message>
        <source>&amp;Beam-Column</source>
        <translation>&amp;Внецентренное сжатие</translation>
    </message>
    <message>
        <source>&amp;Beam</source>
        <translation>&amp;Балка</translation>
    </message>
    <message>
        <source>&amp;Purlin</source>
        <translation>&amp;Прогон</translation>
    </message>
    <message>
        <source>&amp;Truss</source>
        <translation>&amp;Ферма</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Рама</translation>
    </message>
    <message>
        <source>&amp;Design Details</source>
        <translation>&amp;Расчётные параметры</translation>
    </message>
    <message>
        <source>&amp;Units and Decimal Places</source>
        <translation>&amp;Единицы измерения и число знаков после запятой</translation>
    </message>
    <message>
        <source>&amp;Program Options</source>
        <translation>&amp;Настройки программы</translation>
    </message>
    <message>
        <source>Velmora &amp;Help</source>
        <translation>&amp;Справка Velmora</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Help on help</source>
        <translation>Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Member</source>
        <translation>&amp;Элемент</translation>
    </message>
    <message>
        <source>S&amp;tructure</source>
        <translation>&amp;Конструкция</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>С&amp;правка</translation>
    </message>
    <message>
        <source>Can not load resource library</source>
        <translation>Не удаётся загрузить библиотеку ресурсов</translation>
    </message>
</context>
<context>
    <name>TMemberBeamColumnForm</name>
    <message>
        <source>Invalid range of Member Length L</source>
        <translation>Недопустимое значение длины элемента L</translation>
    </message>
    <message>
        <source>Invalid range of design axial compression Force</source>
        <translation>Недопустимое значение расчётной продольной сжимающей силы</translation>
    </message>
    <message>
        <source>Invalid range of required compressive axial strength</source>
        <translation>Недопустимое значение требуемой несущей способности при сжатии</translation>
    </message>
    <message>
        <source>Invalid range of buckling length</source>
        <translation>Недопустимое значение расчётной длины</translation>
    </message>
    <message>
        <source>Invalid range of design bending Moment</source>
        <translation>Недопустимое значение расчётного изгибающего момента</translation>
    </message>
    <message>
        <source>Invalid range of coefficient of conditions for member</source>
        <translation>Недопустимое значение коэффициента условий работы элемента</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor k</source>
        <translation>Недопустимое значение коэффициента расчётной длины k</translation>
    </message>
    <message>
        <source>Invalid range of factor C1</source>
        <translation>Недопустимое значение коэффициента C1</translation>
    </message>
    <message>
        <source>Invalid range of factor C2</source>
        <translation>Недопустимое значение коэффициента C2</translation>
    </message>
    <message>
        <source>Invalid range of factor C3</source>
        <translation>Недопустимое значение коэффициента C3</translation>
    </message>
    <message>
        <source>Case when bending moment causes compression in the flanges, is not implemented</source>
        <translation>Случай, когда изгибающий момент вызывает сжатие полок, не реализован</translation>
    </message>
    <message>
        <source>This case is not implemented</source>
        <translation>Данный случай не реализован</translation>
    </message>
    <message>
        <source>Z-profile is not implemented</source>
        <translation>Z-профиль не реализован</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor about the X axis</source>
        <translation>Недопустимое значение коэффициента расчётной длины относительно оси X</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor about the Y axis</source>
        <translation>Недопустимое значение коэффициента расчётной длины относительно оси Y</translation>
    </message>
    <message>
        <source>Invalid value of Mcr</source>
        <translation>Недопустимое значение Mcr</translation>
    </message>
    <message>
        <source>Invalid value of intermediate fastener spacing for separate part</source>
        <translation>Недопустимое значение шага соединительных элементов ветви</translation>
    </message>
    <message>
        <source>Invalid range of eccentricity</source>
        <translation>Недопустимое значение эксцентриситета</translation>
    </message>
    <message>
        <source>Value of Mbuckl should not be zero</source>
        <translation>Значение Mbuckl не должно быть равно нулю</translation>
    </message>
    <message>
        <source>Value of Moment for strength design should not be zero</source>
        <translation>Значение момента для расчёта на прочность не должно быть равно нулю</translation>
    </message>
    <message>
        <source>Effective cross-section properties are determined at corresponding compression force and eccentricity/bending moment </source>
        <translation>Эффективные характеристики сечения определяются при соответствующих сжимающей силе и эксцентриситете/изгибающем моменте </translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor ky</source>
        <translation>Недопустимое значение коэффициента расчётной длины ky</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor kz</source>
        <translation>Недопустимое значение коэффициента расчётной длины kz</translation>
    </message>
    <message>
        <source>Invalid range of Limit Slenderness</source>
        <translation>Недопустимое значение предельной гибкости</translation>
    </message>
    <message>
        <source>Invalid range of required flexural strength</source>
        <translation>Недопустимое значение требуемой несущей способности при изгибе</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Kx</source>
        <translation>Недопустимое значение коэффициента расчётной длины Kx</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Ky</source>
        <translation>Недопустимое значение коэффициента расчётной длины Ky</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Kt</source>
        <translation>Недопустимое значение коэффициента расчётной длины Kt</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length for bending about X-axis</source>
        <translation>Недопустимое значение расчётной длины при изгибе относительно оси X</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length for bending about Y-axis</source>
        <translation>Недопустимое значение расчётной длины при изгибе относительно оси Y</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length of member for twisting</source>
        <translation>Недопустимое значение расчётной длины при кручении</translation>
    </message>
    <message>
        <source>Invalid range of Distance between discrete restraints</source>
        <translation>Недопустимое значение расстояния между раскреплениями</translation>
    </message>
    <message>
        <source>Invalid value of intermediate fastener spacing</source>
        <translation>Недопустимое значение шага промежуточных связей</translation>
    </message>
    <message>
        <source>Invalid value of CTF</source>
        <translation>Недопустимое значение CTF</translation>
    </message>
    <message>
        <source>Invalid range of Mmax</source>
        <translation>Недопустимое значение Mmax</translation>
    </message>
    <message>
        <source>Invalid range of MA</source>
        <translation>Недопустимое значение MA</translation>
    </message>
    <message>
        <source>Invalid range of MB</source>
        <translation>Недопустимое значение MB</translation>
    </message>
    <message>
        <source>Invalid range of MC</source>
        <translation>Недопустимое значение MC</translation>
    </message>
    <message>
        <source>Invalid range of Cm</source>
        <translation>Недопустимое значение Cm</translation>
    </message>
    <message>
        <source>Invalid value of hole diameter</source>
        <translation>Недопустимое значение диаметра отверстий</translation>
    </message>
    <message>
        <source>Invalid value of hole spacing</source>
        <translation>Недопустимое значение шага отверстий</translation>
    </message>
    <message>
        <source>Invalid range of Limit slenderness</source>
        <translation>Недопустимое значение предельной гибкости</translation>
    </message>
    <message>
        <source>Value of Buckling length factor related to rotation at the end section is not consistent with Lateral torsional buckling length.  Do you want to continue?</source>
        <translation>Значение коэффициента расчётной длины, учитывающего поворот опорного сечения, не согласуется с расчётной длиной при потере устойчивости плоской формы изгиба.  Продолжить?</translation>
    </message>
    <message>
        <source>NEd exceeds Ncr.The calculation is terminated</source>
        <translation>NEd превышает Ncr. Расчёт прекращён</translation>
    </message>
    <message>
        <source>Invalid value of psi-factor from Moment Diagram</source>
        <translation>Недопустимое значение коэффициента ψ эпюры моментов</translation>
    </message>
    <message>
        <source>Invalid range of design bending Moment from Moment Diagram (General case)</source>
        <translation>Недопустимое значение изгибающего момента эпюры моментов (общий случай)</translation>
    </message>
    <message>
        <source>Value of member deflection (Moment Diagram: General case) should not be zero</source>
        <translation>Прогиб элемента (эпюра моментов: общий случай) не должен быть равен нулю</translation>
    </message>
    <message>
        <source>Intermediate fastener spacing to minimum radius of guration (a/ri) ratio exeeds one-half the governing slenderness ratio of the built-up member (Requirement 1 of Section D.1). Do you want to continue?</source>
        <translation>Отношение шага промежуточных связей к минимальному радиусу инерции (a/ri) превышает половину определяющей гибкости составного элемента (требование (a) раздела I1.2). Продолжить?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Width-to-thickness ratio Wweb/t exceeds the maximum value 70 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение Wweb/t превышает предельное значение 70 (приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Ratio dh/Wweb exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение dh/Wweb превышает предельное значение 0,5 (приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Invalid distance between centres of holes (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Недопустимое расстояние между центрами отверстий (приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Invalid diameter of a hole (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Недопустимый размер отверстия (приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Ratio dh/h exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение dh/h превышает предельное значение 0,5 (приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Invalid range of Cb</source>
        <translation>Недопустимое значение Cb</translation>
    </message>
    <message>
        <source>Individual ratio of interaction equation exceeds unity. Do you want to continue?</source>
        <translation>Отдельное слагаемое формулы взаимодействия превышает единицу. Продолжить?</translation>
    </message>
    <message>
        <source>Invalid value of M1 or M2</source>
        <translation>Недопустимое значение M1 или M2</translation>
    </message>
    <message>
        <source>Value of M1 should be positive</source>
        <translation>Значение M1 должно быть положительным</translation>
    </message>
    <message>
        <source>It must be M1 &gt;= abs(M2)</source>
        <translation>Должно быть M1 &gt;= abs(M2)</translation>
    </message>
    <message>
        <source> mef &gt; 20. Design should be performed as for bending member</source>
        <translation> mef &gt; 20. Расчёт следует выполнять как для изгибаемого элемента</translation>
    </message>
    <message>
        <source>Value of Mx should not be zero</source>
        <translation>Значение Mx не должно быть равно нулю</translation>
    </message>
    <message>
        <source>Invalid range of buckling length for Lateral-Torsional buckling</source>
        <translation>Недопустимое значение расчётной длины при потере устойчивости плоской формы изгиба</translation>
    </message>
    <message>
        <source>Limit slenderness (Table 32 SP16) is less than zero. The calculation will be terminated. If You want to continue the calculation, clear the checkbox in Main menu - Options - Design Details</source>
        <translation>Предельная гибкость (таблица 32 СП 16) меньше нуля. Расчёт будет прекращён. Чтобы продолжить расчёт, снимите флажок в главном меню: «Настройки - Расчётные параметры»</translation>
    </message>
    <message>
        <source>Fastener spacing exceeds the maximum value 30*ief</source>
        <translation>Шаг соединительных элементов превышает предельное значение 30*ief</translation>
    </message>
    <message>
        <source>Beam-Column</source>
        <translation>Внецентренно сжатый элемент</translation>
    </message>
    <message>
        <source>Member &amp;name</source>
        <translation>На&amp;именование элемента</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Member &amp;Length </source>
        <translation>&amp;Длина элемента </translation>
    </message>
    <message>
        <source> Section </source>
        <translation> Сечение </translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Weakening</source>
        <translation>Ослабления</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Выбрать ...</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Design axial compression &amp;Force</source>
        <translation>Расчётная продольная &amp;сила</translation>
    </message>
    <message>
        <source>Design bending Moment (buckling)</source>
        <translation>Расчётный изгибающий момент (устойчивость)</translation>
    </message>
    <message>
        <source>Design bending Moment (strength)</source>
        <translation>Расчётный изгибающий момент (прочность)</translation>
    </message>
    <message>
        <source>Perform strength check</source>
        <translation>Выполнить проверку прочности</translation>
    </message>
    <message>
        <source>Input flexural buckling lengths:</source>
        <translation>Ввод расчётных длин:</translation>
    </message>
    <message>
        <source>Input flexural buckling factors:</source>
        <translation>Ввод коэффициентов расчётной длины:</translation>
    </message>
    <message>
        <source>Torsional buckling length</source>
        <translation>Расчётная длина при кручении</translation>
    </message>
    <message>
        <source>Lateral torsional buckling</source>
        <translation>Устойчивость плоской формы изгиба</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночное</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Составное</translation>
    </message>
    <message>
        <source>&amp;Transverse load level ...</source>
        <translation>&amp;Уровень приложения нагрузки ...</translation>
    </message>
    <message>
        <source>&amp;Transverse load level ... </source>
        <translation>&amp;Уровень приложения нагрузки ... </translation>
    </message>
    <message>
        <source>Moment &amp;Diagram ...</source>
        <translation>&amp;Эпюра моментов ...</translation>
    </message>
    <message>
        <source>Li&amp;mit Slenderness</source>
        <translation>Пре&amp;дельная гибкость</translation>
    </message>
    <message>
        <source>Required &amp;compressive axial strength </source>
        <translation>Требуемая несущая способность при &amp;сжатии </translation>
    </message>
    <message>
        <source>Required &amp;flexural strength</source>
        <translation>Требуемая несущая способность при &amp;изгибе</translation>
    </message>
    <message>
        <source>KL/r  limit</source>
        <translation>Предел KL/r</translation>
    </message>
    <message>
        <source>Distance between discrete &amp;restraints</source>
        <translation>Расстояние между &amp;раскреплениями</translation>
    </message>
    <message>
        <source>Continuously restrained member</source>
        <translation>Элемент непрерывно раскреплён</translation>
    </message>
    <message>
        <source>Holes are &amp;available</source>
        <translation>Есть &amp;отверстия</translation>
    </message>
    <message>
        <source>Diameter of h&amp;oles</source>
        <translation>Диаметр о&amp;тверстий</translation>
    </message>
    <message>
        <source>Hole &amp;spacing</source>
        <translation>&amp;Шаг отверстий</translation>
    </message>
    <message>
        <source> Cs = +1</source>
        <translation> Cs = +1</translation>
    </message>
    <message>
        <source>  Cs = - 1</source>
        <translation>  Cs = - 1</translation>
    </message>
    <message>
        <source>Intermediate &amp;fastener spacing</source>
        <translation>Шаг промежуточных &amp;связей</translation>
    </message>
    <message>
        <source>Cb = 1</source>
        <translation>Cb = 1</translation>
    </message>
    <message>
        <source>γ.c. (buckling)</source>
        <translation>γ.c. (устойчивость)</translation>
    </message>
    <message>
        <source>γ.c. (strength)</source>
        <translation>γ.c. (прочность)</translation>
    </message>
    <message>
        <source>&amp;Type of loading</source>
        <translation>&amp;Вид нагружения</translation>
    </message>
    <message>
        <source>Compression with eccentricity</source>
        <translation>Внецентренное сжатие</translation>
    </message>
    <message>
        <source>Compression with moment</source>
        <translation>Сжатие с изгибом</translation>
    </message>
    <message>
        <source>&amp;Eccentricity</source>
        <translation>&amp;Эксцентриситет</translation>
    </message>
    <message>
        <source>Moment for buckling design</source>
        <translation>Момент для расчёта на устойчивость</translation>
    </message>
    <message>
        <source>Moment for determining of effective cross-section</source>
        <translation>Момент для определения эффективного сечения</translation>
    </message>
    <message>
        <source>Moment for  strength check</source>
        <translation>Момент для  проверки прочности</translation>
    </message>
    <message>
        <source>Moment for calculation of mx (clause 9.2.6)</source>
        <translation>Момент для вычисления mx (п. 9.2.6)</translation>
    </message>
    <message>
        <source>mef according to Table Д.5 SP16</source>
        <translation>mef по таблице Д.5 СП 16</translation>
    </message>
    <message>
        <source>Defining mef according to Table Д.5 (clause 9.2.3)</source>
        <translation>Определение mef по таблице Д.5 (п. 9.2.3)</translation>
    </message>
    <message>
        <source>Calculation of coefficient φb according to Annex Ж</source>
        <translation>Вычисление коэффициента φb по приложению Ж</translation>
    </message>
    <message>
        <source>B&amp;uckling length for calculation of fib (clause 8.4.2)</source>
        <translation>Ра&amp;счётная длина для вычисления φb (п. 8.4.2)</translation>
    </message>
    <message>
        <source>Design details</source>
        <translation>Параметры расчёта</translation>
    </message>
    <message>
        <source>Meff = Mbuckl</source>
        <translation>Meff = Mbuckl</translation>
    </message>
    <message>
        <source>Check the strength for input moment</source>
        <translation>Проверить прочность при заданном моменте</translation>
    </message>
    <message>
        <source>Design bending &amp;Moment (buckling)</source>
        <translation>Расчётный изгибающий &amp;момент (устойчивость)</translation>
    </message>
    <message>
        <source>Coefficient of condition (buckling)</source>
        <translation>Коэффициент условий работы (устойчивость)</translation>
    </message>
    <message>
        <source>Coefficient of condition (strength)</source>
        <translation>Коэффициент условий работы (прочность)</translation>
    </message>
    <message>
        <source>Separate part of double section member</source>
        <translation>Ветвь составного сечения</translation>
    </message>
    <message>
        <source>Intermediate fastener spacing</source>
        <translation>Шаг соединительных элементов</translation>
    </message>
    <message>
        <source>compression</source>
        <translation>сжатие</translation>
    </message>
    <message>
        <source>The calculation of this type of cross-section is not available in this version. Beam-columns are calculated for back-to-back lipped channels</source>
        <translation>Расчёт сечения этого типа в данной версии недоступен. Внецентренно сжатые элементы рассчитываются для спаренных швеллеров с отгибами</translation>
    </message>
    <message>
        <source>Moment for calculation of mx is less than half of Mbuckl. SP16 9.2.6 takes the largest moment within the middle third of the member length, but not less than half of the largest moment along the member</source>
        <translation>Момент для вычисления mx меньше половины Mbuckl. По п. 9.2.6 СП 16 принимается наибольший момент в пределах средней трети длины элемента, но не менее половины наибольшего по длине элемента момента</translation>
    </message>
    <message>
        <source>not used: enter M as the required second-order moment</source>
        <translation>не используется: задайте M как требуемый момент второго порядка</translation>
    </message>
</context>
<context>
    <name>TMemberComprForm</name>
    <message>
        <source>Invalid range of Member Length L</source>
        <translation>Недопустимое значение длины элемента L</translation>
    </message>
    <message>
        <source>Invalid range of compression Force</source>
        <translation>Недопустимое значение сжимающей силы</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor ky</source>
        <translation>Недопустимое значение коэффициента расчётной длины ky</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor kz</source>
        <translation>Недопустимое значение коэффициента расчётной длины kz</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor kT</source>
        <translation>Недопустимое значение коэффициента расчётной длины kT</translation>
    </message>
    <message>
        <source>Invalid value of Mcr</source>
        <translation>Недопустимое значение Mcr</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor about the x-x axis</source>
        <translation>Недопустимое значение коэффициента расчётной длины относительно оси x-x</translation>
    </message>
    <message>
        <source>Invalid range of buckling length factor about the y-y axis</source>
        <translation>Недопустимое значение коэффициента расчётной длины относительно оси y-y</translation>
    </message>
    <message>
        <source>Invalid range of torsional buckling length factor</source>
        <translation>Недопустимое значение коэффициента расчётной длины при кручении</translation>
    </message>
    <message>
        <source>Invalid range of coefficient of conditions for member</source>
        <translation>Недопустимое значение коэффициента условий работы</translation>
    </message>
    <message>
        <source>Invalid value of intermediate fastener spacing for separate part</source>
        <translation>Недопустимый шаг соединений ветви</translation>
    </message>
    <message>
        <source>Invalid value of buckling length for separate part</source>
        <translation>Недопустимое значение расчётной длины ветви</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Kx</source>
        <translation>Недопустимое значение коэффициента расчётной длины Kx</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Ky</source>
        <translation>Недопустимое значение коэффициента расчётной длины Ky</translation>
    </message>
    <message>
        <source>Invalid range of Effective length factor Kt</source>
        <translation>Недопустимое значение коэффициента расчётной длины Kt</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length about X-axis</source>
        <translation>Недопустимая длина между закреплениями относительно оси X</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length about Y-axis</source>
        <translation>Недопустимая длина между закреплениями относительно оси Y</translation>
    </message>
    <message>
        <source>Invalid range of Unbraced length of member for twisting</source>
        <translation>Недопустимая длина между закреплениями от закручивания</translation>
    </message>
    <message>
        <source>Invalid range of Distance between discrete restraints</source>
        <translation>Недопустимое расстояние между закреплениями</translation>
    </message>
    <message>
        <source>Invalid value of intermediate fastener spacing</source>
        <translation>Недопустимый шаг соединений</translation>
    </message>
    <message>
        <source>Invalid value of hole diameter</source>
        <translation>Недопустимый диаметр отверстия</translation>
    </message>
    <message>
        <source>Invalid value of hole spacing</source>
        <translation>Недопустимый шаг отверстий</translation>
    </message>
    <message>
        <source>Invalid range of Limit slenderness</source>
        <translation>Недопустимое значение предельной гибкости</translation>
    </message>
    <message>
        <source>Z-profile is not implemented</source>
        <translation>Z-профиль не реализован</translation>
    </message>
    <message>
        <source>Bending about the Y axis. Compression of the outer ends of the flanges. This case is not implemented</source>
        <translation>Изгиб относительно оси Y. Сжаты концы полок. Этот случай не реализован</translation>
    </message>
    <message>
        <source>This profile type is not implemented</source>
        <translation>Этот тип профиля не реализован</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Width-to-thickness ratio Wweb/t exceeds the maximum value 70 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение Wweb/t превышает наибольшее значение 70 (Приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Ratio dh/Wweb exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение dh/Wweb превышает наибольшее значение 0,5 (Приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Invalid distance between centres of holes (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Недопустимое расстояние между центрами отверстий (Приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Invalid diameter of a hole (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Недопустимый размер отверстия (Приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Calculation of Ae. Web with hole. Ratio dh/h exceeds the maximum value 0.5 (Appendix 1 Section 1.1.1 AISI Specification). Do you want to continue calculation with input data?</source>
        <translation>Расчёт Ae. Стенка с отверстием. Отношение dh/h превышает наибольшее значение 0,5 (Приложение 1, раздел 1.1.1 AISI S100). Продолжить расчёт с введёнными данными?</translation>
    </message>
    <message>
        <source>Intermediate fastener spacing to minimum radius of gyration (a/ri) ratio exeeds one-half the governing slenderness ratio of the built-up member (Requirement (a) of Section I1.2). Do you want to continue?</source>
        <translation>Отношение шага соединений к наименьшему радиусу инерции (a/ri) больше половины расчётной гибкости составного элемента (требование (a) раздела I1.2). Продолжить?</translation>
    </message>
    <message>
        <source>Individual ratio of interaction equation exceeds unity. Do you want to continue?</source>
        <translation>Отдельное слагаемое формулы взаимодействия больше единицы. Продолжить?</translation>
    </message>
    <message>
        <source>Calculation to torsional-flexural buckling according to equation (111) SP16: coefficient c is required, but such a case is not provided in Table 21 SP16</source>
        <translation>Расчёт на изгибно-крутильную форму по формуле (111) СП 16: требуется коэффициент c, но такой случай не предусмотрен таблицей 21 СП 16</translation>
    </message>
    <message>
        <source>Limit slenderness (Table 32 SP16) is less than zero. The calculation will be terminated. If You want to continue the calculation, clear the checkbox in Options - Design Details</source>
        <translation>Предельная гибкость (табл. 32 СП 16) меньше нуля. Расчёт будет прекращён. Чтобы продолжить расчёт, снимите флажок в меню «Настройки - Расчётные параметры»</translation>
    </message>
    <message>
        <source>Fastener spacing exceeds the maximum value 30*ief</source>
        <translation>Шаг соединений превышает наибольшее значение 30*ief</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Колонна</translation>
    </message>
    <message>
        <source> Section </source>
        <translation> Сечение </translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Weakening</source>
        <translation>Ослабления</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Slenderness limitation</source>
        <translation>Ограничение гибкости</translation>
    </message>
    <message>
        <source>Li&amp;mit slenderness</source>
        <translation>Пре&amp;дельная гибкость</translation>
    </message>
    <message>
        <source>KL/r   limit</source>
        <translation>Предельная KL/r</translation>
    </message>
    <message>
        <source>Li&amp;mit Slenderness</source>
        <translation>Пре&amp;дельная гибкость</translation>
    </message>
    <message>
        <source>Limit slenderness</source>
        <translation>Предельная гибкость</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Member &amp;name</source>
        <translation>&amp;Наименование элемента</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Member &amp;Length </source>
        <translation>&amp;Длина элемента </translation>
    </message>
    <message>
        <source>Distortional buckling</source>
        <translation>Искажение контура</translation>
    </message>
    <message>
        <source>Continuously restrained member</source>
        <translation>Непрерывно закреплённый элемент</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Отверстия</translation>
    </message>
    <message>
        <source>Holes are available</source>
        <translation>Есть отверстия</translation>
    </message>
    <message>
        <source>Diameter of holes</source>
        <translation>Диаметр отверстий</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Шаг отверстий</translation>
    </message>
    <message>
        <source>Intermediate fastener spacing</source>
        <translation>Шаг соединений ветвей</translation>
    </message>
    <message>
        <source>γ.c. (buckling)</source>
        <translation>γ.c. (устойчивость)</translation>
    </message>
    <message>
        <source>γ.c. (strength)</source>
        <translation>γ.c. (прочность)</translation>
    </message>
    <message>
        <source>Separate part of double section member :</source>
        <translation>Отдельная ветвь составного сечения :</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio b/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение b/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio c/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение c/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio d/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение d/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio h/t exceeds the maximum value (Tabl.5.1 EN 1993-1-3). Do you want to continue?</source>
        <translation>Отношение h/t превышает наибольшее значение (табл. 5.1 EN 1993-1-3). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio b/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?</source>
        <translation>Отношение b/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio c/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?</source>
        <translation>Отношение c/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio d/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?</source>
        <translation>Отношение d/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio h/t exceeds the maximum value (Table 7.1 SP 260). Do you want to continue?</source>
        <translation>Отношение h/t превышает наибольшее значение (табл. 7.1 СП 260). Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio b/t exceeds the maximum code value. Do you want to continue?</source>
        <translation>Отношение b/t превышает наибольшее значение норм. Продолжить?</translation>
    </message>
    <message>
        <source>Width-to-thickness ratio h/t exceeds the maximum code value. Do you want to continue?</source>
        <translation>Отношение h/t превышает наибольшее значение норм. Продолжить?</translation>
    </message>
    <message>
        <source>The calculation of this type of cross-section is not available in this version. Columns are calculated for single or back-to-back lipped channels</source>
        <translation>Расчёт сечения этого типа в данной версии недоступен. Центрально сжатые элементы рассчитываются для одиночных и спаренных швеллеров с отгибами</translation>
    </message>
</context>
<context>
    <name>TMemberTensionForm</name>
    <message>
        <source>Least value: %1 = %2·%3 = %4</source>
        <translation>Наименьшее значение: %1 = %2·%3 = %4</translation>
    </message>
    <message>
        <source>Dimension p1 is below the least spacing of the bolt rows of SP 260.1325800. The calculation cannot go on</source>
        <translation>Размер p1 меньше наименьшего шага рядов болтов по СП 260.1325800. Расчёт не может быть продолжен</translation>
    </message>
    <message>
        <source>Dimension e1 is below the least end distance of SP 260.1325800. The calculation cannot go on</source>
        <translation>Размер e1 меньше наименьшего расстояния до торца по СП 260.1325800. Расчёт не может быть продолжен</translation>
    </message>
    <message>
        <source>Invalid range of yield strength. Numerical value of yield strength must be in the range from %1 to %2</source>
        <translation>Неверное значение предела текучести. Предел текучести должен быть в пределах от %1 до %2</translation>
    </message>
    <message>
        <source>Invalid range of tensile strength. Numerical value of tensile strength must be in the range from %1 to %2</source>
        <translation>Неверное значение временного сопротивления. Временное сопротивление должно быть в пределах от %1 до %2</translation>
    </message>
    <message>
        <source>Invalid range of yield strength or tensile strength</source>
        <translation>Неверное соотношение предела текучести и временного сопротивления</translation>
    </message>
    <message>
        <source>Invalid range of tension Force</source>
        <translation>Неверное значение растягивающего усилия</translation>
    </message>
    <message>
        <source>Invalid range of Member Length L</source>
        <translation>Неверное значение длины элемента L</translation>
    </message>
    <message>
        <source>Z-profile is not implemented</source>
        <translation>Z-профиль не реализован</translation>
    </message>
    <message>
        <source>Invalid range of dimension e1</source>
        <translation>Неверное значение размера e1</translation>
    </message>
    <message>
        <source>Invalid range of dimension p1</source>
        <translation>Неверное значение размера p1</translation>
    </message>
    <message>
        <source>Invalid range of dimension p2</source>
        <translation>Неверное значение размера p2</translation>
    </message>
    <message>
        <source>Invalid range of dimension b1</source>
        <translation>Неверное значение размера b1</translation>
    </message>
    <message>
        <source>Invalid range of the count of vertical rows</source>
        <translation>Неверное число поперечных рядов болтов</translation>
    </message>
    <message>
        <source>Invalid range of Ultimate Slenderness</source>
        <translation>Неверное значение предельной гибкости</translation>
    </message>
    <message>
        <source>Dimension e1 does not satisfy code requirements</source>
        <translation>Размер e1 не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Dimension p1 does not satisfy code requirements</source>
        <translation>Размер p1 не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Dimension p2 does not satisfy code requirements</source>
        <translation>Размер p2 не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Dimension e2 from the outer web bolt lines to the flanges does not satisfy code requirements</source>
        <translation>Размер e2 от крайних продольных рядов болтов в стенке до полок не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Dimension e2 from the flange bolt lines to the lips does not satisfy code requirements</source>
        <translation>Размер e2 от продольных рядов болтов в полках до отгибов не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Dimension e1 does not satisfy requirements of Specifications</source>
        <translation>Размер e1 не удовлетворяет требованиям AISI S100</translation>
    </message>
    <message>
        <source>Dimension p1 does not satisfy requirements of Specifications</source>
        <translation>Размер p1 не удовлетворяет требованиям AISI S100</translation>
    </message>
    <message>
        <source>Dimension p2 does not satisfy requirements of Specifications</source>
        <translation>Размер p2 не удовлетворяет требованиям AISI S100</translation>
    </message>
    <message>
        <source>Distance from the center of fastener hole to the adjacent edge in the direction of load transfer does not satisfy code requirements</source>
        <translation>Расстояние от центра отверстия до края элемента вдоль усилия не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Distance between centers of fastener holes in the direction of load transfer does not satisfy code requirements</source>
        <translation>Расстояние между центрами отверстий вдоль усилия не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Distance between longitudinal rows of fasteners across direction of load transfer does not satisfy code requirements</source>
        <translation>Расстояние между продольными рядами болтов поперёк усилия не удовлетворяет требованиям норм</translation>
    </message>
    <message>
        <source>Dimension e1 does not satisfy code requirements. Do you want to continue?</source>
        <translation>Размер e1 не удовлетворяет требованиям норм. Продолжить?</translation>
    </message>
    <message>
        <source>Dimension p1 does not satisfy code requirements. Do you want to continue?</source>
        <translation>Размер p1 не удовлетворяет требованиям норм. Продолжить?</translation>
    </message>
    <message>
        <source>Dimension p2 does not satisfy code requirements. Do you want to continue?</source>
        <translation>Размер p2 не удовлетворяет требованиям норм. Продолжить?</translation>
    </message>
    <message>
        <source>Connection with one cross-row of bolts: Design for rupture in net section is not implemented</source>
        <translation>Соединение с одним поперечным рядом болтов: проверка разрыва сечения нетто не реализована</translation>
    </message>
    <message>
        <source>Bearing resistance: factor k1 is not positive. Dimension p2 is too small for the hole diameter</source>
        <translation>Смятие: коэффициент k1 не положителен. Размер p2 мал для диаметра отверстия</translation>
    </message>
    <message>
        <source>Bearing resistance: factor k1 is not positive. Dimension b1 leaves no edge distance to the lip end</source>
        <translation>Смятие: коэффициент k1 не положителен. При размере b1 не остаётся расстояния до края отгиба</translation>
    </message>
    <message>
        <source>Rupture in the net cross-section: There are no appropriate provisions for this case (one  row of holes in connection) in AISI S100</source>
        <translation>Разрыв сечения нетто: в AISI S100 нет указаний для этого случая (один  ряд отверстий в соединении)</translation>
    </message>
    <message>
        <source>There are no appropriate provisions for case t &gt; 4,76 mm in AISI S100</source>
        <translation>В AISI S100 нет указаний для случая t &gt; 4,76 мм</translation>
    </message>
    <message>
        <source>Zed section is not implemented</source>
        <translation>Z-сечение не реализовано</translation>
    </message>
    <message>
        <source>Mismatch between the type of cross-section and connection type</source>
        <translation>Тип сечения не соответствует типу соединения</translation>
    </message>
    <message>
        <source>Mismatch between the type of cross-section and the member opening type</source>
        <translation>Тип сечения не соответствует типу отверстий по длине элемента</translation>
    </message>
    <message>
        <source>Invalid numeric value</source>
        <translation>Неверное числовое значение</translation>
    </message>
    <message>
        <source>Invalid dimension of hole diameter</source>
        <translation>Неверное значение диаметра отверстия</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Растяжение</translation>
    </message>
    <message>
        <source>Member &amp;Name</source>
        <translation>&amp;Наименование элемента</translation>
    </message>
    <message>
        <source>Tension Load </source>
        <translation>Растягивающая нагрузка </translation>
    </message>
    <message>
        <source>Design tension &amp;Force</source>
        <translation>Расчётное растягивающее &amp;усилие</translation>
    </message>
    <message>
        <source>Member &amp;Length</source>
        <translation>&amp;Длина элемента</translation>
    </message>
    <message>
        <source>Slenderness Limitation</source>
        <translation>Ограничение гибкости</translation>
    </message>
    <message>
        <source>Li&amp;mit Slenderness</source>
        <translation>&amp;Предельная гибкость</translation>
    </message>
    <message>
        <source> Construction </source>
        <translation> Конструкция </translation>
    </message>
    <message>
        <source>Member Scheme</source>
        <translation>Схема элемента</translation>
    </message>
    <message>
        <source> Section </source>
        <translation> Сечение </translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>&amp;Commentary</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Bearing resistance: factor k1 is not positive. Dimension p2 leaves too small an edge distance e2 from the outer web bolt lines to the flanges for the hole diameter</source>
        <translation>Несущая способность на смятие: коэффициент k1 не положителен. При размере p2 расстояние e2 от крайних продольных рядов болтов в стенке до полок слишком мало для диаметра отверстия</translation>
    </message>
    <message>
        <source>The calculation of this type of cross-section is not available in this version. Tension members are calculated for back-to-back lipped channels</source>
        <translation>Расчёт сечения этого типа в данной версии недоступен. Растянутые элементы рассчитываются для спаренных швеллеров с отгибами</translation>
    </message>
    <message>
        <source>Click the connection or the member on the sc&amp;heme to choose the type of connection or the openings (keyboard: arrow keys, then Enter)</source>
        <translation>Щёлкните по соединению или по элементу на с&amp;хеме, чтобы выбрать тип соединения или отверстия по длине (с клавиатуры: стрелки, затем Enter)</translation>
    </message>
</context>
<context>
    <name>TMessageForm</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show Messages of this Type</source>
        <translation>Не показывать сообщения этого типа</translation>
    </message>
</context>
<context>
    <name>TNumberEdit</name>
    <message>
        <source>negative</source>
        <translation>отрицательное</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>positive</source>
        <translation>положительное</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>целое</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>ноль</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not accepted here. Expected %2.</source>
        <translation>«%1» здесь не принимается. Ожидается %2.</translation>
    </message>
    <message>
        <source>The number has a decimal mark already: one is accepted.</source>
        <translation>В числе уже есть десятичный разделитель: допускается один.</translation>
    </message>
    <message>
        <source>&quot;-&quot; is accepted at the start of the number only.</source>
        <translation>«-» допускается только в начале числа.</translation>
    </message>
</context>
<context>
    <name>TOptionsDesignDetailsForm</name>
    <message>
        <source>γ.c. (strength)</source>
        <translation>γ.c. (прочность)</translation>
    </message>
    <message>
        <source>γ.c. (buckling)</source>
        <translation>γ.c. (устойчивость)</translation>
    </message>
    <message>
        <source>In addition to the factor of item 6 of Table 1 of SP 16.13330</source>
        <translation>Помимо коэффициента по п. 6 табл. 1 СП 16.13330</translation>
    </message>
    <message>
        <source>SP 260</source>
        <translation>СП 260</translation>
    </message>
    <message>
        <source>SP 16</source>
        <translation>СП 16</translation>
    </message>
    <message>
        <source>Invalid value of hole diameter: the hole must be larger than the bolt</source>
        <translation>Недопустимое значение диаметра отверстия: отверстие должно быть больше болта</translation>
    </message>
    <message>
        <source>limit slenderness</source>
        <translation>предельной гибкости</translation>
    </message>
    <message>
        <source>hole diameter</source>
        <translation>диаметра отверстия</translation>
    </message>
    <message>
        <source>bolt diameter</source>
        <translation>диаметра болта</translation>
    </message>
    <message>
        <source>Invalid value of %1</source>
        <translation>Недопустимое значение %1</translation>
    </message>
    <message>
        <source>The bolts&apos; shear resistance is checked under EC3 only</source>
        <translation>Срез болтов проверяется только по EC3</translation>
    </message>
    <message>
        <source>not used: only (7.101) is checked</source>
        <translation>не используется: проверяется только (7.101)</translation>
    </message>
    <message>
        <source>not used: the checks always take the interaction factors of Annex A (Method 1)</source>
        <translation>не используется: проверки всегда берут коэффициенты взаимодействия по приложению A (метод 1)</translation>
    </message>
    <message>
        <source>not used: the net-section checks of tension members always run</source>
        <translation>не используется: проверки сечения нетто растянутых элементов выполняются всегда</translation>
    </message>
    <message>
        <source>not used: the checks use curve b of 6.3.2.2 (general case)</source>
        <translation>не используется: проверки применяют кривую b по 6.3.2.2 (общий случай)</translation>
    </message>
    <message>
        <source>not used: the checks take the effective widths of 5.5</source>
        <translation>не используется: проверки принимают эффективные ширины по 5.5</translation>
    </message>
    <message>
        <source>not used: the tension checks take the net section by the design code&apos;s own rule</source>
        <translation>не используется: проверки растяжения учитывают сечение нетто по правилу выбранных норм</translation>
    </message>
    <message>
        <source>Design Details</source>
        <translation>Параметры расчёта</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Нормы</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Tension members</source>
        <translation>Растянутые элементы</translation>
    </message>
    <message>
        <source>Additionally </source>
        <translation>Дополнительно </translation>
    </message>
    <message>
        <source>Check rupture in net cross-section of Channel</source>
        <translation>Проверка разрыва сечения нетто швеллера</translation>
    </message>
    <message>
        <source>by proposals:</source>
        <translation>по предложениям:</translation>
    </message>
    <message>
        <source>Partial safety factor</source>
        <translation>Частный коэффициент надёжности</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Type of forming</source>
        <translation>Способ изготовления</translation>
    </message>
    <message>
        <source>Roll forming</source>
        <translation>Профилирование на станах</translation>
    </message>
    <message>
        <source>Other methods</source>
        <translation>Другие способы</translation>
    </message>
    <message>
        <source> Bolt </source>
        <translation> Болт </translation>
    </message>
    <message>
        <source>Diameters :</source>
        <translation>Диаметры :</translation>
    </message>
    <message>
        <source>Bolt </source>
        <translation>Болт </translation>
    </message>
    <message>
        <source>Hole </source>
        <translation>Отверстие </translation>
    </message>
    <message>
        <source>Bolt Class</source>
        <translation>Класс болта</translation>
    </message>
    <message>
        <source>Check Slenderness Limitation</source>
        <translation>Проверять предельную гибкость</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Thickness coefficient</source>
        <translation>Коэффициент толщины</translation>
    </message>
    <message>
        <source>Average yield strength</source>
        <translation>Средний предел текучести</translation>
    </message>
    <message>
        <source>Use fya in eq. (6.1) EN 1993-1-3</source>
        <translation>Использовать fya в формуле (6.1) EN 1993-1-3</translation>
    </message>
    <message>
        <source>Use fy in eq. (6.1) EN 1993-1-3</source>
        <translation>Использовать fy в формуле (6.1) EN 1993-1-3</translation>
    </message>
    <message>
        <source>Partial Factors</source>
        <translation>Частные коэффициенты</translation>
    </message>
    <message>
        <source>Resistance of cross-section, local</source>
        <translation>Несущая способность сечения, местная</translation>
    </message>
    <message>
        <source>  and distortional buckling   </source>
        <translation>  и искажённая потеря устойчивости   </translation>
    </message>
    <message>
        <source>Resistance of members where failure</source>
        <translation>Несущая способность элементов при</translation>
    </message>
    <message>
        <source>  is caused by global buckling         </source>
        <translation>  общей потере устойчивости         </translation>
    </message>
    <message>
        <source>Resistance of net sections at bolt holes  </source>
        <translation>Несущая способность сечений нетто по отверстиям  </translation>
    </message>
    <message>
        <source>Compression members</source>
        <translation>Сжатые элементы</translation>
    </message>
    <message>
        <source>Perform check for resistance of net cross-section</source>
        <translation>Выполнять проверку прочности сечения нетто</translation>
    </message>
    <message>
        <source>Limit slenderness</source>
        <translation>Предельная гибкость</translation>
    </message>
    <message>
        <source>Input buckling Lengths</source>
        <translation>Ввод расчётных длин</translation>
    </message>
    <message>
        <source>Input buckling Factors</source>
        <translation>Ввод коэффициентов расчётной длины</translation>
    </message>
    <message>
        <source>Channel: Define effective section according to:  </source>
        <translation>Швеллер: эффективное сечение по:  </translation>
    </message>
    <message>
        <source>Clause 5.5  EN 1993-1-3</source>
        <translation>Пункт 5.5  EN 1993-1-3</translation>
    </message>
    <message>
        <source>Annex D  EN 1993-1-3</source>
        <translation>Приложение D  EN 1993-1-3</translation>
    </message>
    <message>
        <source>Determination of elastic critical moment for LTB </source>
        <translation>Определение упругого критического момента </translation>
    </message>
    <message>
        <source>Calculation according to ECCS 119 </source>
        <translation>Расчёт по ECCS 119 </translation>
    </message>
    <message>
        <source>Input the value of Mcr</source>
        <translation>Ввод значения Mcr</translation>
    </message>
    <message>
        <source>Interaction factors kij in 6.3.3(4) </source>
        <translation>Коэффициенты взаимодействия kij по 6.3.3(4) </translation>
    </message>
    <message>
        <source>Method 1 (Annex A)</source>
        <translation>Метод 1 (Приложение A)</translation>
    </message>
    <message>
        <source>Method 2 (Annex B)</source>
        <translation>Метод 2 (Приложение B)</translation>
    </message>
    <message>
        <source>Parameters for Lateral torsional buckling</source>
        <translation>Параметры изгибно-крутильной потери устойчивости</translation>
    </message>
    <message>
        <source>Lateral torsional buckling curves according to:</source>
        <translation>Кривые изгибно-крутильной потери устойчивости по:</translation>
    </message>
    <message>
        <source>Clause 6.3.2.2 (General case)</source>
        <translation>Пункт 6.3.2.2 (общий случай)</translation>
    </message>
    <message>
        <source>Clause 6.3.2.3</source>
        <translation>Пункт 6.3.2.3</translation>
    </message>
    <message>
        <source>Use modified reduction factor</source>
        <translation>Использовать модифицированный понижающий коэффициент</translation>
    </message>
    <message>
        <source>Imperfection factors for lateral torsional </source>
        <translation>Коэффициенты несовершенств для кривых </translation>
    </message>
    <message>
        <source> buckling curves (Table 6.3)</source>
        <translation> изгибно-крутильной потери устойчивости (таблица 6.3)</translation>
    </message>
    <message>
        <source>Buckling curve:</source>
        <translation>Кривая:</translation>
    </message>
    <message>
        <source>Interaction formula</source>
        <translation>Формула взаимодействия</translation>
    </message>
    <message>
        <source>Clause 6.2.5 EN 1993-1-3</source>
        <translation>Пункт 6.2.5 EN 1993-1-3</translation>
    </message>
    <message>
        <source>Clause 6.3.3 EN 1993-1-1</source>
        <translation>Пункт 6.3.3 EN 1993-1-1</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Type of bearing Connection</source>
        <translation>Тип соединения на смятие</translation>
    </message>
    <message>
        <source>Bolt with two washers</source>
        <translation>Болт с двумя шайбами</translation>
    </message>
    <message>
        <source>Bolt with one washer or without washers</source>
        <translation>Болт с одной шайбой или без шайб</translation>
    </message>
    <message>
        <source>Add 2 mm to hole diameter</source>
        <translation>Добавить 2 мм к диаметру отверстия</translation>
    </message>
    <message>
        <source>Use Fya</source>
        <translation>Использовать Fya</translation>
    </message>
    <message>
        <source>Use Fy</source>
        <translation>Использовать Fy</translation>
    </message>
    <message>
        <source>Compressive members</source>
        <translation>Сжатые элементы</translation>
    </message>
    <message>
        <source>KL/r   limit</source>
        <translation>Предел KL/r  </translation>
    </message>
    <message>
        <source>Lateral - torsional buckling</source>
        <translation>Изгибно-крутильная потеря устойчивости</translation>
    </message>
    <message>
        <source>Calculation of Fcre (F2.1.1 AISI S100) </source>
        <translation>Расчёт Fcre (F2.1.1 AISI S100) </translation>
    </message>
    <message>
        <source>(only for double sections)</source>
        <translation>(только для составных сечений)</translation>
    </message>
    <message>
        <source>Method (a)</source>
        <translation>Метод (a)</translation>
    </message>
    <message>
        <source>Method (b)</source>
        <translation>Метод (b)</translation>
    </message>
    <message>
        <source>Coefficient of condition for member</source>
        <translation>Коэффициент условий работы элемента</translation>
    </message>
    <message>
        <source>Additional check for bearing tensile strength according to Recommendation of Melnikov Institute</source>
        <translation>Дополнительная проверка на смятие по рекомендациям ЦНИИПСК им. Мельникова</translation>
    </message>
    <message>
        <source>Additional check for tensile strength according to formula (6)</source>
        <translation>Дополнительная проверка прочности по формуле (6)</translation>
    </message>
    <message>
        <source>Coefficient of reliability for material </source>
        <translation>Коэффициент надёжности по материалу </translation>
    </message>
    <message>
        <source>Resistance of net cross-section</source>
        <translation>Прочность сечения нетто</translation>
    </message>
    <message>
        <source>Coefficient of condition for cross-section with holes according to clause 6 of Table 1 </source>
        <translation>Коэффициент условий работы сечения с отверстиями по п.6 табл.1 </translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Calculate coefficient α as for:</source>
        <translation>Вычислять коэффициент α как для:</translation>
    </message>
    <message>
        <source>Rolled I-section</source>
        <translation>Прокатного двутавра</translation>
    </message>
    <message>
        <source>Welded I-section</source>
        <translation>Сварного двутавра</translation>
    </message>
    <message>
        <source>Compression with bending</source>
        <translation>Сжатие с изгибом</translation>
    </message>
    <message>
        <source>Axial compression</source>
        <translation>Центральное сжатие</translation>
    </message>
    <message>
        <source>Calculate effective cross-section properties at yield stress</source>
        <translation>Эффективные характеристики сечения при напряжении, равном пределу текучести</translation>
    </message>
    <message>
        <source>Calculate effective cross-section properties when the stress level corresponding to the compression force</source>
        <translation>Эффективные характеристики сечения при напряжении от сжимающей силы</translation>
    </message>
    <message>
        <source>Coefficient of condition for cross-section with holes</source>
        <translation>Коэффициент условий работы сечения с отверстиями</translation>
    </message>
    <message>
        <source>Additional check for tensile strength according to clause 7.7.2.4</source>
        <translation>Дополнительная проверка прочности по п. 7.7.2.4</translation>
    </message>
    <message>
        <source>Coefficient of condition for cross-section with holes according to clause 5.4.1 </source>
        <translation>Коэффициент условий работы сечения с отверстиями по п. 5.4.1 </translation>
    </message>
    <message>
        <source>Calculation according to code </source>
        <translation>Расчёт по нормам </translation>
    </message>
    <message>
        <source>Clause 7.7.10.3 (7.99), (7.100)</source>
        <translation>Пункт 7.7.10.3 (7.99), (7.100)</translation>
    </message>
    <message>
        <source>Clause 7.7.10.5 (7.101)</source>
        <translation>Пункт 7.7.10.5 (7.101)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>TOptionsProgramForm</name>
    <message>
        <source>Program Options</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Change language to all Velmora family applications </source>
        <translation>Сменить язык во всех программах семейства Velmora </translation>
    </message>
    <message>
        <source>EN</source>
        <translation>RU</translation>
    </message>
    <message>
        <source>Actual Language not corresponds Settings Language!</source>
        <translation>Текущий язык интерфейса не совпадает с языком в настройках!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Path to exe-file</source>
        <translation>Путь к exe-файлу</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Steel libraries</source>
        <translation>Марки стали</translation>
    </message>
    <message>
        <source>Section libraries</source>
        <translation>Сортамент</translation>
    </message>
    <message>
        <source>Report export to</source>
        <translation>Экспорт отчёта в</translation>
    </message>
    <message>
        <source>MS Excel</source>
        <translation>MS Excel</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>&amp;Whole report</source>
        <translation>&amp;Весь отчёт</translation>
    </message>
    <message>
        <source>Current tab only</source>
        <translation>Только текущая вкладка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation>все файлы (*)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Use this PDF viewer for Help</source>
        <translation>Открывать справку (PDF) этой программой</translation>
    </message>
    <message>
        <source>Not available: the desktop has no application for .xlsx files</source>
        <translation>Недоступно: в системе нет приложения для файлов .xlsx</translation>
    </message>
</context>
<context>
    <name>TOptionsUnitsForm</name>
    <message>
        <source>Units and Decimal Places</source>
        <translation>Единицы измерения и число знаков после запятой</translation>
    </message>
    <message>
        <source>System of Units</source>
        <translation>Система единиц</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Dec. places</source>
        <translation>Знаков</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Конструкция</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Длины</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>Cross-sections</source>
        <translation>Сечения</translation>
    </message>
    <message>
        <source>Section Properties</source>
        <translation>Геометрические характеристики</translation>
    </message>
    <message>
        <source>Weight per Length</source>
        <translation>Масса погонного метра</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Stresses</source>
        <translation>Напряжения</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Силы</translation>
    </message>
    <message>
        <source>Moments</source>
        <translation>Моменты</translation>
    </message>
    <message>
        <source>Load Lengths</source>
        <translation>Длины участков нагрузки</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Перемещения</translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation>Коэффициенты использования</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>General Data</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <source>Gross cross-section properties</source>
        <translation>Характеристики полного сечения</translation>
    </message>
    <message>
        <source>Effective cross-section properties</source>
        <translation>Характеристики эффективного сечения</translation>
    </message>
    <message>
        <source>Effective cross-section properties (bending)</source>
        <translation>Характеристики эффективного сечения (изгиб)</translation>
    </message>
    <message>
        <source>Net cross-section properties</source>
        <translation>Характеристики сечения нетто</translation>
    </message>
    <message>
        <source>Design results</source>
        <translation>Результаты расчёта</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The desktop could not open the report. It has been written to
%1</source>
        <translation>Не удалось открыть отчёт. Он записан в файл
%1</translation>
    </message>
</context>
<context>
    <name>TReportProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
</context>
<context>
    <name>TReportTemplate</name>
    <message>
        <source>Report template line %1 has no field</source>
        <translation>Строка %1 шаблона отчёта не содержит поля</translation>
    </message>
    <message>
        <source>Report template &quot;%1&quot; not found</source>
        <translation>Шаблон отчёта &quot;%1&quot; не найден</translation>
    </message>
</context>
<context>
    <name>TReportThread</name>
    <message>
        <source>Start Excel</source>
        <translation>Запуск Excel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>page</source>
        <translation>стр.</translation>
    </message>
</context>
<context>
    <name>TSectionPropertyForm</name>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Calculation &amp;name</source>
        <translation>&amp;Наименование расчёта</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Характеристики</translation>
    </message>
    <message>
        <source>Gross section</source>
        <translation>Полное сечение</translation>
    </message>
    <message>
        <source>Effective section</source>
        <translation>Эффективное сечение</translation>
    </message>
    <message>
        <source>Net section</source>
        <translation>Сечение нетто</translation>
    </message>
    <message>
        <source>Load &amp;condition</source>
        <translation>&amp;Вид нагружения</translation>
    </message>
    <message>
        <source>Uniform compression</source>
        <translation>Равномерное сжатие</translation>
    </message>
    <message>
        <source>Bending about horizontal axis</source>
        <translation>Изгиб относительно горизонтальной оси</translation>
    </message>
    <message>
        <source>Bending about vertical axis. Web is in compression</source>
        <translation>Изгиб относительно вертикальной оси. Стенка сжата</translation>
    </message>
    <message>
        <source>Bending about vertical axis. Lips are in compression</source>
        <translation>Изгиб относительно вертикальной оси. Отгибы сжаты</translation>
    </message>
    <message>
        <source> Section </source>
        <translation> Сечение </translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>&amp;Hole</source>
        <translation>&amp;Отверстия</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Commentar&amp;y</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TSelectProfileForm</name>
    <message>
        <source>Profile Selection</source>
        <translation>Выбор профиля</translation>
    </message>
    <message>
        <source>Section Library</source>
        <translation>Библиотека сечений</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>Single (Ctrl-1)</source>
        <translation>Одиночный (Ctrl-1)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Спаренный</translation>
    </message>
    <message>
        <source>Double (Ctrl-2)</source>
        <translation>Спаренный (Ctrl-2)</translation>
    </message>
    <message>
        <source>Profile &amp;Type</source>
        <translation>&amp;Тип профиля</translation>
    </message>
    <message>
        <source>Profile &amp;Base</source>
        <translation>&amp;Сортамент</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Профили</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Commentary</source>
        <translation>&amp;Комментарий</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Double Z-sections are not calculated.</source>
        <translation>Спаренные Z-профили не рассчитываются.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>On loaded Section Library occured follow errors:</source>
        <translation>При загрузке библиотеки сечений возникли следующие ошибки:</translation>
    </message>
    <message>
        <source>Any fields is not in range</source>
        <translation>Некоторые значения вне допустимого диапазона</translation>
    </message>
</context>
<context>
    <name>TSelectSteelFrame</name>
    <message>
        <source>Steel</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Standard Group</source>
        <translation>Группа стандартов</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>On loaded Steel Library occured follow errors:</source>
        <translation>При загрузке библиотеки сталей возникли следующие ошибки:</translation>
    </message>
</context>
<context>
    <name>TTensionScheme</name>
    <message>
        <source>Member scheme</source>
        <translation>Схема элемента</translation>
    </message>
    <message>
        <source>Type of connection: click to choose</source>
        <translation>Тип соединения: щёлкните, чтобы выбрать</translation>
    </message>
    <message>
        <source>Openings along the member: click to choose</source>
        <translation>Отверстия по длине элемента: щёлкните, чтобы выбрать</translation>
    </message>
</context>
<context>
    <name>VelmoraNames</name>
    <message>
        <source>https://www.velmora.example/</source>
        <translation>https://www.velmora.example/</translation>
    </message>
    <message>
        <source>mailto:support@velmora.example</source>
        <translation>mailto:support@velmora.example</translation>
    </message>
    <message>
        <source>International System of Units (SI)</source>
        <translation>Международная система единиц (СИ)</translation>
    </message>
    <message>
        <source>United States customary units</source>
        <translation>Американская система единиц</translation>
    </message>
</context>
<context>
    <name>XlsxFile</name>
    <message>
        <source>Can not write the workbook &quot;%1&quot;: %2</source>
        <translation>Не удалось записать книгу &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>numtext</name>
    <message>
        <source>The field is empty. Enter a value.</source>
        <translation>Поле не заполнено. Введите значение.</translation>
    </message>
    <message>
        <source>Invalid character at position %1. Expected %2.</source>
        <translation>Недопустимый символ в позиции %1. Ожидается %2.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
</context>
<context>
    <name>InputRange</name>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <translation>Допускается: %1</translation>
    </message>
</context>
</TS>
