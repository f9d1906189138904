-- Users and groups of the program (security members), the privilege
-- catalogue, each member's levels and the folder access lists.

-- Member ids (users and groups share them), plain values never negated.
create generator USERS_GEN;
create generator USER_PRIVILEGES_GEN;

-- USER_PWD holds "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64); an
-- older database may still hold the engine's HASH() of the password, which
-- the program accepts once and replaces at that sign-in.
create table USERS (
  USER_ID ID primary key,
  USER_NAME varchar(16) not null,
  IS_GROUP smallint default 0 not null,
  DESCRIPTION varchar(128),
  USER_PWD varchar(160),
  constraint CHK_USERS_IS_GROUP check (IS_GROUP in (0, 1))
);
-- Names are unique without regard to case (sign-in compares them lower-cased).
create unique index UX_USERS_NAME on USERS computed by (lower(USER_NAME));

create table USERS_GROUPS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  GROUP_ID ID references USERS (USER_ID) on delete cascade,
  constraint PK_USERS_GROUPS primary key (USER_ID, GROUP_ID)
);

-- The privilege catalogue. POSSIBLE_ACCESS is the set of levels that may be
-- given (bit n = level n): 0 none, 2 browse list, 3 read only, 6 full
-- access, 11 deny edit, 12 deny open, 14 deny all.
create table PRIVILEGES_DCT (
  PRIVILEGE_ID ID primary key,
  PRIVILEGE_NAME varchar(64) not null,
  DESCRIPTION varchar(255),
  POSSIBLE_ACCESS integer not null,
  constraint UQ_PRIVILEGES_DCT_NAME unique (PRIVILEGE_NAME)
);

create table USER_PRIVILEGES (
  USER_PRIVILEGE_ID ID primary key,
  USER_ID ID references USERS (USER_ID) on delete cascade,
  PRIVILEGE_ID ID references PRIVILEGES_DCT (PRIVILEGE_ID) on delete cascade,
  ACCESS smallint not null,
  constraint UQ_USER_PRIVILEGES unique (USER_ID, PRIVILEGE_ID)
);

-- Folder access lists. USER_ID -1 stands for all users; a level of 0 is
-- stored as the absence of a row.
create table DOC_GROUPS_ACL (
  USER_ID ID,
  DOC_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_DOC_GROUPS_ACL primary key (USER_ID, DOC_GROUP_ID)
);
create table FEED_PRG_GROUPS_ACL (
  USER_ID ID,
  FP_GROUP_ID ID,
  ACCESS smallint not null,
  constraint PK_FEED_PRG_GROUPS_ACL primary key (USER_ID, FP_GROUP_ID)
);
create table HOT_RAW_LISTS_ACL (
  USER_ID ID,
  HOT_RAW_LIST_ID ID,
  ACCESS smallint not null,
  constraint PK_HOT_RAW_LISTS_ACL primary key (USER_ID, HOT_RAW_LIST_ID)
);

-- The built-in members: the administrator and the administrators group.
-- No password is shipped: with sign-in switched on, a password must be set first.
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION) values (1, 'admin', 0, 'Администратор');
insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION) values (2, 'Администраторы', 1, 'Группа администраторов');
alter sequence USERS_GEN restart with 2;

-- Function privileges (levels 0, 6, 14 = 16449; with read only 16457).
insert into PRIVILEGES_DCT values (1, 'program_settings', 'Настройки программы', 16457);
insert into PRIVILEGES_DCT values (2, 'db_administration', 'Администрирование БД', 16449);
insert into PRIVILEGES_DCT values (3, 'report_setting', 'Настройка отчетов', 16449);
insert into PRIVILEGES_DCT values (4, 'editable_external_id', 'Изменение внешних кодов', 16449);
insert into PRIVILEGES_DCT values (5, 'visibility_rcp_prices', 'Просмотр цен в рецептах', 16449);
insert into PRIVILEGES_DCT values (6, 'export_price_lists', 'Экспорт прайс-листов', 16449);
insert into PRIVILEGES_DCT values (7, 'export_raw_prices', 'Экспорт цен сырья', 16449);
insert into PRIVILEGES_DCT values (8, 'export_rcp_prices', 'Экспорт цен рецептов', 16449);
insert into PRIVILEGES_DCT values (9, 'export_clients', 'Экспорт клиентов', 16449);

-- Windows, asked for by class name (levels 0, 3, 6, 11, 14 = 18505).
insert into PRIVILEGES_DCT values (101, 'TfmSecurityMember', 'Пользователи и группы', 18505);
insert into PRIVILEGES_DCT values (102, 'TfmPriceList', 'Прайс-листы', 18505);
insert into PRIVILEGES_DCT values (103, 'TfmTechEditor', 'Технологические схемы', 18505);
insert into PRIVILEGES_DCT values (104, 'TfmTechViewEquipment', 'Технологическое оборудование', 18505);
insert into PRIVILEGES_DCT values (105, 'TfmVariatNutDct', 'Вариабельность питательности', 18505);
insert into PRIVILEGES_DCT values (106, 'TfmMixedFeedQltCertEditor', 'Анализы комбикормов и рационов', 18505);
insert into PRIVILEGES_DCT values (107, 'TfmPremixQltCertEditor', 'Анализы премиксов', 18505);
insert into PRIVILEGES_DCT values (108, 'TfmFeedPrgList', 'Кормовые программы', 18505);
insert into PRIVILEGES_DCT values (109, 'TfmRacionPrgList', 'Программы рационов', 18505);
insert into PRIVILEGES_DCT values (110, 'TfmPremixPrgList', 'Программы премиксов', 18505);
insert into PRIVILEGES_DCT values (111, 'TfmRcpListBrowser', 'Архив рецептов', 18505);
insert into PRIVILEGES_DCT values (112, 'TfmRacionListBrowser', 'Архив рационов', 18505);
insert into PRIVILEGES_DCT values (113, 'TfmPrmxListBrowser', 'Архив премиксов', 18505);
insert into PRIVILEGES_DCT values (114, 'TfmConcListBrowser', 'Архив концентратов', 18505);
insert into PRIVILEGES_DCT values (115, 'TfmRawDict', 'Справочник сырья', 18505);
insert into PRIVILEGES_DCT values (116, 'TfmRcpProdDict', 'Справочник продуктов', 18505);
insert into PRIVILEGES_DCT values (117, 'TfmQltDict', 'Справочник показателей питательности', 18505);
insert into PRIVILEGES_DCT values (118, 'TfmAltQltGroupsDict', 'Альтернативные группы показателей', 18505);
insert into PRIVILEGES_DCT values (119, 'TfmClientsDct', 'Справочник клиентов', 18505);
insert into PRIVILEGES_DCT values (120, 'TfmProdKindsDct', 'Виды продуктов', 18505);
insert into PRIVILEGES_DCT values (121, 'TfmRawInputNorms', 'Нормы ввода сырья', 18505);
insert into PRIVILEGES_DCT values (122, 'TfmCurrencyDct', 'Справочник валют', 18505);
insert into PRIVILEGES_DCT values (123, 'TfmPackingTypesDct', 'Виды упаковки', 18505);
insert into PRIVILEGES_DCT values (124, 'TfmRcpProdTypesDct', 'Типы продукции', 18505);
insert into PRIVILEGES_DCT values (125, 'TfmLibMethods', 'Методы', 18505);
insert into PRIVILEGES_DCT values (126, 'TfmQMBookEditor', 'Книги формул', 18505);
insert into PRIVILEGES_DCT values (127, 'TfmRacionEQSysEditor', 'Системы уравнений рационов', 18505);
insert into PRIVILEGES_DCT values (128, 'TfmFeedPrgTplDict', 'Шаблоны кормовых программ', 18505);
insert into PRIVILEGES_DCT values (129, 'TfmFermentAddMXDict', 'Матрицы ферментов', 18505);
insert into PRIVILEGES_DCT values (130, 'TfmPhytaseTensorDict', 'Тензоры фитазы', 18505);
insert into PRIVILEGES_DCT values (131, 'TfmRacionProdDict', 'Продукты рационов', 18505);
insert into PRIVILEGES_DCT values (132, 'TfmMeasureDct', 'Единицы измерения', 18505);
insert into PRIVILEGES_DCT values (133, 'TfmPrmxProdDict', 'Продукты премиксов', 18505);
insert into PRIVILEGES_DCT values (134, 'TfmQMBooks', 'Список книг формул', 18505);
insert into PRIVILEGES_DCT values (135, 'TfmRacionEQSystems', 'Список систем уравнений', 18505);
insert into PRIVILEGES_DCT values (136, 'TfmBookBrowser', 'Книги', 18505);
insert into PRIVILEGES_DCT values (137, 'TfmBirdsGroupsBrowser', 'Группы птицы', 18505);
insert into PRIVILEGES_DCT values (138, 'TfmAnalysisByRcp', 'Анализы по рецепту', 18505);
insert into PRIVILEGES_DCT values (139, 'TfmCalcVariation', 'Расчет вариабельности', 18505);
insert into PRIVILEGES_DCT values (140, 'TfmSetUncertaintyQM', 'Неопределенность показателей', 18505);
insert into PRIVILEGES_DCT values (141, 'TfmTechDozatorFixRaw', 'Закрепление сырья за дозаторами', 18505);
insert into PRIVILEGES_DCT values (142, 'TfmRcpPercent', 'Проценты сырья в рецептах', 18505);
